#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace Tools::Standin {

class RequestJournal;
class SignInDirectory;
class TokenIssuer;

// The hosted sign-in domain's OAuth 2.0 endpoints: "/oauth2/authorize" signs in the
// fixture user of the chosen identity provider at once and redirects back with a code;
// "/oauth2/token" exchanges a code (PKCE "S256", each code once) or a refresh token. The
// tokens carry the scopes the authorize request named, each one the client may have
// (else "invalid_scope"), or all the client may have when it named none; a refresh keeps
// the grant's.
class OAuthService {
public:
    OAuthService(SignInDirectory& directory, TokenIssuer& issuer, RequestJournal& journal)
        : _directory(directory), _issuer(issuer), _journal(journal) {}

    void Register(httplib::Server& server);

    // How long an authorization code may wait for its exchange, as a user pool allows.
    static constexpr std::chrono::minutes CodeLifetime{5};

private:
    struct PendingCode {
        std::string Sub;
        std::string ClientId;
        std::string RedirectUri;
        std::string CodeChallenge;
        std::string Scope;  // the grant's, blank-separated
        std::chrono::steady_clock::time_point Expires;
    };

    SignInDirectory& _directory;
    TokenIssuer& _issuer;
    RequestJournal& _journal;
    std::mutex _mutex;
    std::map<std::string, PendingCode> _codes;
};

// Base64url of the SHA-256 of the verifier, with no padding (RFC 7636, "S256").
std::string S256Challenge(const std::string& verifier);

}  // namespace Tools::Standin
