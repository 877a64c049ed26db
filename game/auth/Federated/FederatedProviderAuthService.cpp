/*
 * Carries out both halves of an OAuth authorization-code sign-in with PKCE.
 * CreateAuthorizationRequest makes a new verifier and state and puts only the verifier's hash in
 * the URL; GetSessionTokensAsync later posts the returned code with that same verifier, so the
 * caller has to keep the request between the two calls. Comparing the returned state with the
 * request's is up to the caller. Failures of the exchange come back as a response, while those of
 * building the request are thrown.
 */
#include "game/auth/Federated/FederatedProviderAuthService.h"

#include <openssl/evp.h>

#include <optional>
#include <utility>
#include <vector>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Json/ParseResult.h"
#include "Platform/Json/Scalars.h"
#include "base/utils/StringUtils.h"
#include "game/auth/Cognito/CognitoEndpoint.h"
#include "game/auth/Cognito/SystemSessionClock.h"
#include "game/auth/Federated/FederatedProviderConstants.h"
#include "game/auth/Federated/FormUrlEncoding.h"
#include "game/auth/Federated/SessionTokensError.h"
#include "game/platformdata/api/CloudConfig.h"

namespace Game::Auth {

using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Response = Base::Results::APIResponse<SessionTokens>;
using Constants = FederatedProviderConstants;

namespace {

std::string Base64UrlWithoutPadding(const unsigned char* data, std::size_t size) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes. A 32-byte digest needs 4 * 11 + 1 = 45, and loses one '=' below to
    // end at 43 characters.
    std::string encoded(4 * ((size + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), data, static_cast<int>(size));
    // The returned length leaves out the NUL. It has to be cut off first, or the loop below would
    // see it at the back and keep the padding.
    encoded.resize(static_cast<std::size_t>(length));
    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    for (char& c : encoded) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return encoded;
}

// OAuth takes the scopes as one space-separated value, so "openid" and "email" become "openid
// email"; an empty list gives an empty string.
std::string JoinScopes(const std::vector<std::string>& scopes) {
    std::string joined;
    for (const std::string& scope : scopes) {
        if (!joined.empty()) joined.push_back(' ');
        joined += scope;
    }
    return joined;
}

// The failure of an exchange that did not end in 200: the endpoint's "error" code when
// the body is its error JSON, else the transport's text, else the status.
Response TokenFailure(const Platform::Http::HttpResponse& response) {
    if (!Platform::Json::IsBlank(response.Body)) {
        // A body that is not the error JSON, such as a proxy's HTML page, falls through to the
        // next source instead of becoming an error of its own.
        const auto parsed = Platform::Json::Parse<SessionTokensError>(response.Body);
        if (parsed && parsed.Value().Error && !parsed.Value().Error->empty())
            return Response::FromError(*parsed.Value().Error);
    }
    if (!Platform::Json::IsBlank(response.Error)) return Response::FromError(response.Error);
    return Response::FromError("The token endpoint answered with HTTP " + std::to_string(response.StatusCode));
}

}  // namespace

FederatedProviderAuthService::FederatedProviderAuthService(Platform::Di::IObjectResolver& resolver)
    : _cloudConfig(resolver.Resolve<Game::PlatformData::CloudConfig>()),
      _httpClient(resolver.Resolve<Platform::Http::IHttpClient>()),
      _clock(SystemSessionClock::Resolve(resolver)) {}

std::string FederatedProviderAuthService::CreateCodeChallenge(const std::string& verifier) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // EVP_Digest returns 1 on success and sets size to the bytes written, 32 for SHA-256; the
    // buffer has room for the largest digest the library knows.
    if (EVP_Digest(verifier.data(), verifier.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return Base64UrlWithoutPadding(digest, size);
}

FederatedAuthorizationRequest FederatedProviderAuthService::CreateAuthorizationRequest(
    const std::string& baseUrl, FederatedProvider provider, const FederatedProviderConfig& config) {
    // Checked before a verifier or state is made; the exchange checks again because it is handed
    // its own baseUrl.
    CognitoEndpoint::RequireSecureUrl(baseUrl, "hosted sign-in");
    using Base::Utils::StringUtils;
    FederatedAuthorizationRequest request;
    request.Provider = provider;
    request.CodeVerifier = StringUtils::GenerateRandom(Constants::CodeLength, Constants::RandomCharacters);
    // Drawn separately from the verifier, because the state travels in the URL and the verifier
    // must not.
    request.State = StringUtils::GenerateRandom(Constants::StateLength, Constants::RandomCharacters);
    const std::string query = FormUrlEncoding::Join({
        {Constants::RedirectUriKey, config.RedirectUri},
        {Constants::ResponseTypeKey, Constants::ResponseType},
        {Constants::ClientIdKey, config.ClientId},
        {Constants::IdentityProviderKey, config.ProviderName},
        {Constants::ScopeKey, JoinScopes(config.Scopes)},
        {Constants::StateKey, request.State},
        {Constants::CodeChallengeKey, CreateCodeChallenge(request.CodeVerifier)},
        {Constants::CodeChallengeMethodKey, Constants::CodeChallengeMethod},
    });
    // The path is appended as it stands, so baseUrl must come without a trailing slash; with one,
    // the address would contain "//oauth2". The same holds for the token address.
    request.Url = baseUrl + "/oauth2/authorize?" + query;
    return request;
}

// One exchange of the code. Every outcome is a result: the cancelled result for the
// token, the endpoint's error code for a refused code, the transport's text for a failed
// transfer, the read's error for an answer that is not the token JSON.
Task<Response> FederatedProviderAuthService::GetSessionTokensAsync(std::string baseUrl, std::string code,
                                                                   FederatedProviderConfig config,
                                                                   FederatedAuthorizationRequest authRequest,
                                                                   CancellationToken cancellationToken) {
    // Each path through the try and its handlers fills this, so the dereference at the end has a
    // value.
    std::optional<Response> result;
    try {
        // Inside the try, so that a refusal becomes a response here instead of an exception.
        CognitoEndpoint::RequireSecureUrl(baseUrl, "hosted sign-in");
        Platform::Http::HttpRequest http;
        http.Method = "POST";
        http.Url = baseUrl + "/oauth2/token";
        http.Headers.push_back({Constants::ContentTypeHeader, Constants::FormContentType});
        // The redirect address and client id must be those of the authorize request, since OAuth
        // ties the code to them; the caller therefore passes the same config to both calls.
        http.Body = FormUrlEncoding::Join({
            {Constants::GrantTypeKey, Constants::GrantType},
            {Constants::CodeKey, code},
            {Constants::RedirectUriKey, config.RedirectUri},
            {Constants::ClientIdKey, config.ClientId},
            {Constants::CodeVerifierKey, authRequest.CodeVerifier},
        });
        // Without an Authentication section the request keeps its own default limits.
        if (const auto& authentication = _cloudConfig->Authentication) {
            http.ConnectTimeoutSeconds = authentication->UserPoolConnectTimeout;
            http.StalledTransferSeconds = authentication->UserPoolStalledTransferTimeout;
        }
        Task<Platform::Http::HttpResponse> sending = _httpClient->SendAsync(std::move(http), cancellationToken);
        Platform::Http::HttpResponse response = co_await sending;
        // Tested before the error text and status, so a cancelled transfer is not reported as a
        // failed one.
        if (cancellationToken.IsCancellationRequested() || response.Cancelled) throw OperationCanceledException();
        // A transport error counts as a failure even when a 200 status has already arrived.
        if (!response.Error.empty() || response.StatusCode != 200) {
            result.emplace(TokenFailure(response));
        } else {
            const std::string body = std::move(response.Body);
            co_await Platform::Async::SwitchToThreadPool();
            auto parsed = Platform::Json::Parse<SessionTokens>(body);
            // Only the parse runs on the worker; the clock is read and the result built after the
            // switch back.
            co_await Platform::Async::SwitchToMainThread();
            if (!parsed) {
                result.emplace(Response::FromError("The token endpoint's answer could not be read: " + parsed.Error()));
            } else {
                SessionTokens tokens = std::move(parsed).Value();
                // Stamped on receipt from the service's clock, so a lifetime counted from
                // IssuedTime starts when the answer was read.
                tokens.IssuedTime = _clock->UtcNow();
                result.emplace(Response::FromResult(std::move(tokens)));
            }
        }
    } catch (const OperationCanceledException&) {
        // Without this handler a cancellation would land in the general one below and look like an
        // error.
        result.emplace(Response::FromCancelled());
    } catch (...) {
        result.emplace(Response::FromException(std::current_exception()));
    }
    co_return std::move(*result);
}

}  // namespace Game::Auth
