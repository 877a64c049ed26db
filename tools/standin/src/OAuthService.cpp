/*
 * Serves an OAuth authorization code flow with PKCE over two routes. The authorize route checks
 * client, redirect, challenge, provider and scopes, then parks a pending code in _codes and sends
 * it back through the redirect. The token route takes that entry out again, compares it with what
 * the caller now presents, and has _issuer make the tokens; a refresh token takes a shorter path
 * that never touches _codes. Handlers may run on several server threads, so _codes is only reached
 * under _mutex.
 */
#include "tools/standin/src/OAuthService.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Platform/SecureStore/SecureRandom.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/TokenIssuer.h"

namespace Tools::Standin {
namespace {

// Encodes as ordinary Base64, then turns it into the URL form: padding dropped, '+' to '-', '/' to
// '_'. The result can go into a query string without escaping.
std::string Base64UrlNoPad(const unsigned char* data, std::size_t size) {
    // Four characters for each started group of three bytes: 32 bytes give 4 * 11 = 44 characters,
    // which become 43 once the single '=' is dropped.
    std::string encoded(4 * ((size + 2) / 3), '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), data, static_cast<int>(size));
    // EVP_EncodeBlock returns the length without the NUL it also writes; that NUL lands on the
    // string's own terminator.
    encoded.resize(static_cast<std::size_t>(length));
    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    std::replace(encoded.begin(), encoded.end(), '+', '-');
    std::replace(encoded.begin(), encoded.end(), '/', '_');
    return encoded;
}

// 16 random bytes become 22 characters. A failed random source throws instead of yielding a
// predictable code, and the caller has stored nothing by then.
std::string NewCode() {
    unsigned char bytes[16];
    std::string error;
    if (!Platform::SecureStore::SecureRandom::Fill(bytes, error))
        throw std::runtime_error("No random code (" + error + ")");
    return Base64UrlNoPad(bytes, sizeof bytes);
}

// Errors from the token route are JSON with a single "error" member, unlike those of the authorize
// route, which mostly travel in the redirect's query.
void TokenError(httplib::Response& response, const std::string& error, int status = 400) {
    response.status = status;
    response.set_content(nlohmann::json{{"error", error}}.dump(), "application/json");
}

// The scopes a request names, each once, in the order named.
std::vector<std::string> ScopesOf(const std::string& text) {
    std::vector<std::string> scopes;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (std::find(scopes.begin(), scopes.end(), word) == scopes.end()) scopes.push_back(word);
    }
    return scopes;
}

// Inverse of ScopesOf: one space between scopes, none at the ends, and an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& scopes) {
    std::string text;
    for (const auto& scope : scopes) text += (text.empty() ? "" : " ") + scope;
    return text;
}

// Keeps a query the redirect URI already has: "/cb" gets "?code=...", while "/cb?x=1" gets
// "&code=...".
std::string WithQuery(const std::string& uri, const httplib::Params& query) {
    return uri + (uri.find('?') == std::string::npos ? "?" : "&") + httplib::detail::params_to_query_str(query);
}

}  // namespace

// The PKCE S256 transform: SHA-256 of the verifier, then unpadded Base64url. The 32-byte digest
// always gives 43 characters, so a challenge sent with '=' padding would never match.
std::string S256Challenge(const std::string& verifier) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(verifier.data(), verifier.size(), digest, &size, EVP_sha256(), nullptr);
    return Base64UrlNoPad(digest, size);
}

// Both handlers capture this, so the service must outlive the server's use of them.
void OAuthService::Register(httplib::Server& server) {
    server.Get("/oauth2/authorize", [this](const httplib::Request& request, httplib::Response& response) {
        _journal.Record("oauth2", "authorize",
                        {{"identity_provider", request.get_param_value("identity_provider")},
                         {"client_id", request.get_param_value("client_id")},
                         {"scope", request.get_param_value("scope")}});
        // The redirect URI must equal one of the client's entries character for character; no
        // prefix or pattern matching is done.
        const auto client = _directory.FindClient(request.get_param_value("client_id"));
        const std::string redirectUri = request.get_param_value("redirect_uri");
        // With no trusted client and redirect there is nowhere safe to send an error to.
        if (!client || std::find(client->RedirectUris.begin(), client->RedirectUris.end(), redirectUri) ==
                           client->RedirectUris.end()) {
            response.status = 400;
            response.set_content("redirect_mismatch", "text/plain");
            return;
        }
        const std::string state = request.get_param_value("state");
        // Usable only from here on, since it sends the browser to redirectUri. The caller's state
        // is echoed when there is one, so the client can tie the error to its request.
        auto redirectError = [&](const std::string& error, const std::string& description) {
            httplib::Params query{{"error", error}, {"error_description", description}};
            if (!state.empty()) query.emplace("state", state);
            response.set_redirect(WithQuery(redirectUri, query), 302);
        };
        if (request.get_param_value("response_type") != "code")
            return redirectError("unsupported_response_type", "response_type must be code");
        const std::string challenge = request.get_param_value("code_challenge");
        // A missing method is refused too, so the plain form of PKCE is never assumed.
        if (challenge.empty() || request.get_param_value("code_challenge_method") != "S256")
            return redirectError("invalid_request", "code_challenge with code_challenge_method S256 is required");
        const std::string provider = request.get_param_value("identity_provider");
        // The provider name alone picks the user who is signed in, with no login page in between.
        // The client must also list that provider.
        const auto user = _directory.FindFederated(provider);
        if (!user || std::find(client->IdentityProviders.begin(), client->IdentityProviders.end(), provider) ==
                         client->IdentityProviders.end())
            return redirectError("invalid_request", "identity_provider is not configured for this client");
        // The grant is what was asked for (all the client may have when nothing was), and
        // never a scope the client may not have.
        std::vector<std::string> scopes = ScopesOf(request.get_param_value("scope"));
        // One disallowed scope refuses the whole request; the grant is not quietly narrowed to the
        // rest.
        for (const auto& scope : scopes) {
            if (!client->AllowsScope(scope)) return redirectError("invalid_scope", "Invalid scope requested: " + scope);
        }
        if (scopes.empty()) scopes = client->AllowedOAuthScopes;
        const std::string code = NewCode();
        // Holds what the exchange must match later: client, redirect URI and challenge. The steady
        // clock keeps the deadline unaffected by changes to the system time.
        PendingCode pending{user->Sub, client->ClientId, redirectUri,
                            challenge, Joined(scopes),   std::chrono::steady_clock::now() + CodeLifetime};
        {
            std::lock_guard lock(_mutex);
            _codes[code] = std::move(pending);
        }
        httplib::Params query{{"code", code}};
        if (!state.empty()) query.emplace("state", state);
        response.set_redirect(WithQuery(redirectUri, query), 302);
    });

    server.Post("/oauth2/token", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string grant = request.get_param_value("grant_type");
        _journal.Record("oauth2", "token", {{"grant_type", grant}});
        // Taken before the code is looked up, so a request answered with a fault leaves its code
        // unspent and can be repeated with it.
        if (const auto fault = _journal.TakeFault("oauth2/token"))
            return TokenError(response, fault->Type.empty() ? "server_error" : fault->Type, fault->Status);
        // Compared as a prefix, so a trailing "; charset=UTF-8" is accepted.
        if (request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
            return TokenError(response, "invalid_request");
        const auto client = _directory.FindClient(request.get_param_value("client_id"));
        if (!client) return TokenError(response, "invalid_client", 401);

        if (grant == "authorization_code") {
            // Copied out under the lock and checked after it is released, so hashing and token
            // issuing do not hold up other requests. Finding and erasing under one lock means two
            // simultaneous exchanges of a code cannot both succeed.
            PendingCode pending;
            {
                std::lock_guard lock(_mutex);
                const auto found = _codes.find(request.get_param_value("code"));
                if (found == _codes.end()) return TokenError(response, "invalid_grant");
                pending = found->second;
                _codes.erase(found);  // a code is good for one exchange, right or wrong
            }
            // Expiry, wrong client, wrong redirect and wrong verifier share one answer, so the
            // caller cannot tell which check failed.
            if (pending.Expires < std::chrono::steady_clock::now() || pending.ClientId != client->ClientId ||
                pending.RedirectUri != request.get_param_value("redirect_uri") ||
                S256Challenge(request.get_param_value("code_verifier")) != pending.CodeChallenge)
                return TokenError(response, "invalid_grant");
            // The user is looked up afresh, as the entry holds only the Sub; one no longer in the
            // directory gets invalid_grant.
            const auto user = _directory.FindBySub(pending.Sub);
            if (!user) return TokenError(response, "invalid_grant");
            const auto tokens = _issuer.Issue(*user, client->ClientId, true, pending.Scope);
            response.set_content(nlohmann::json{{"id_token", tokens.IdToken},
                                                {"access_token", tokens.AccessToken},
                                                {"refresh_token", tokens.RefreshToken},
                                                {"expires_in", tokens.ExpiresIn},
                                                {"token_type", "Bearer"}}
                                     .dump(),
                                 "application/json");
            return;
        }
        if (grant == "refresh_token") {
            const auto verdict = _issuer.CheckRefreshToken(request.get_param_value("refresh_token"), client->ClientId);
            if (!verdict.Valid()) return TokenError(response, "invalid_grant");
            // The scope comes from the refresh token's verdict, and a scope parameter in the
            // request is not read. The answer has no refresh_token, so the client goes on using
            // the one it sent.
            const auto tokens = _issuer.Issue(*verdict.User, client->ClientId, false, verdict.Scope);
            response.set_content(nlohmann::json{{"id_token", tokens.IdToken},
                                                {"access_token", tokens.AccessToken},
                                                {"expires_in", tokens.ExpiresIn},
                                                {"token_type", "Bearer"}}
                                     .dump(),
                                 "application/json");
            return;
        }
        // Reached only by a known client, as the client check comes before the grant type is
        // looked at. A missing grant_type ends here too.
        TokenError(response, "unsupported_grant_type");
    });
}

}  // namespace Tools::Standin
