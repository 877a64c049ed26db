#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/Members.h"
#include "game/auth/Cognito/BaseCognitoCommand.h"

namespace Game::Auth {

// An authentication flow of InitiateAuth: a constant that travels as its plain text.
class AuthFlowType {
public:
    // The password travels to the pool inside TLS (the app client must allow the flow).
    static AuthFlowType UserPasswordAuth() { return AuthFlowType("USER_PASSWORD_AUTH"); }
    // New ID and access tokens for a refresh token.
    static AuthFlowType RefreshToken() { return AuthFlowType("REFRESH_TOKEN"); }

    explicit AuthFlowType(std::string value) : _value(std::move(value)) {}
    AuthFlowType() = default;

    const std::string& Value() const { return _value; }
    bool operator==(const AuthFlowType&) const = default;

private:
    std::string _value;
};

template <typename BasicJson>
void to_json(BasicJson& json, const AuthFlowType& flow) {
    json = flow.Value();
}

template <typename BasicJson>
void from_json(const BasicJson& json, AuthFlowType& flow) {
    if (!json.is_string())
        throw Platform::Json::JsonError(std::string("Expected a flow name, got ") + json.type_name());
    flow = AuthFlowType(json.template get<std::string>());
}

// The InitiateAuth request members the game sets; the API's other members are left out.
// AuthParameters carries the password or the refresh token: never logged.
struct InitiateAuthRequest {
    AuthFlowType AuthFlow;
    std::string ClientId;
    std::map<std::string, std::string> AuthParameters;
};

KORVO_JSON_MEMBERS(InitiateAuthRequest, Platform::Json::Member("AuthFlow", &InitiateAuthRequest::AuthFlow),
                   Platform::Json::Member("ClientId", &InitiateAuthRequest::ClientId),
                   Platform::Json::Member("AuthParameters", &InitiateAuthRequest::AuthParameters))

// A password sign-in: the password the player typed, never logged or kept beyond the call.
struct InitiateSrpAuthRequest {
    std::string Password;
};

// The tokens of a successful InitiateAuth. A refresh answers without a refresh token.
struct AuthenticationResultType {
    std::optional<std::string> IdToken;
    std::optional<std::string> AccessToken;
    std::optional<std::string> RefreshToken;
    // Seconds the ID and access tokens live; none when the answer does not say (the
    // session then ends when the tokens' own claims say, UserPoolSession).
    std::optional<int> ExpiresIn;
    std::optional<std::string> TokenType;
};

KORVO_JSON_MEMBERS(AuthenticationResultType, Platform::Json::Member("IdToken", &AuthenticationResultType::IdToken),
                   Platform::Json::Member("AccessToken", &AuthenticationResultType::AccessToken),
                   Platform::Json::Member("RefreshToken", &AuthenticationResultType::RefreshToken),
                   Platform::Json::Member("ExpiresIn", &AuthenticationResultType::ExpiresIn),
                   Platform::Json::Member("TokenType", &AuthenticationResultType::TokenType))

// What InitiateAuth answers: the tokens, or a challenge the pool wants answered first.
struct InitiateAuthResponse {
    std::optional<AuthenticationResultType> AuthenticationResult;
    std::optional<std::string> ChallengeName;
};

KORVO_JSON_MEMBERS(InitiateAuthResponse,
                   Platform::Json::Member("AuthenticationResult", &InitiateAuthResponse::AuthenticationResult),
                   Platform::Json::Member("ChallengeName", &InitiateAuthResponse::ChallengeName))

// A sign-in or a refresh: the flow and its parameters (the password or the refresh token).
class InitiateAuthCommand final : public BaseCognitoCommand<InitiateAuthRequest> {
public:
    InitiateAuthCommand(std::shared_ptr<CognitoUser> user, AuthFlowType flow,
                        std::map<std::string, std::string> parameters)
        : BaseCognitoCommand(std::move(user)), _flow(std::move(flow)), _parameters(std::move(parameters)) {}

    std::string Name() const override { return "InitiateAuth"; }
    InitiateAuthRequest CreateRequest() const override { return {_flow, User()->ClientId(), _parameters}; }

private:
    AuthFlowType _flow;
    std::map<std::string, std::string> _parameters;
};

}  // namespace Game::Auth
