#pragma once

#include <string>
#include <utility>

#include "Platform/Json/JsonError.h"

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
    if (!json.is_string()) throw Platform::Json::JsonError(std::string("Expected a flow name, got ") + json.type_name());
    flow = AuthFlowType(json.template get<std::string>());
}

}  // namespace Game::Auth
