#pragma once

namespace Game::Auth {

// The OAuth 2.0 authorisation-code flow with PKCE (RFC 7636) as the hosted sign-in
// domain speaks it: parameter names and fixed values.
struct FederatedProviderConstants {
    // Characters of the PKCE code verifier (RFC 7636 allows 43 to 128).
    static constexpr int CodeLength = 128;
    // Characters of the random state that ties the link back to this request.
    static constexpr int StateLength = 32;
    static constexpr const char* RandomCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr const char* CodeChallengeMethod = "S256";
    static constexpr const char* ResponseType = "code";
    static constexpr const char* GrantType = "authorization_code";

    static constexpr const char* RedirectUriKey = "redirect_uri";
    static constexpr const char* ResponseTypeKey = "response_type";
    static constexpr const char* ClientIdKey = "client_id";
    static constexpr const char* IdentityProviderKey = "identity_provider";
    static constexpr const char* ScopeKey = "scope";
    static constexpr const char* StateKey = "state";
    static constexpr const char* CodeChallengeKey = "code_challenge";
    static constexpr const char* CodeChallengeMethodKey = "code_challenge_method";
    static constexpr const char* GrantTypeKey = "grant_type";
    static constexpr const char* CodeKey = "code";
    static constexpr const char* CodeVerifierKey = "code_verifier";

    static constexpr const char* ContentTypeHeader = "Content-Type";
    static constexpr const char* FormContentType = "application/x-www-form-urlencoded";
};

}  // namespace Game::Auth
