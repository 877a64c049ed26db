/*
 * Reads a signed-in user's profile from the pool. The command supplies the operation's name and a
 * body built from the access token; the JSON answer is read into a name and a list of attributes.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/auth/Cognito/BaseCognitoCommand.h"

namespace Game::Auth {

struct GetUserRequest {
    std::string AccessToken;
};

KORVO_JSON_MEMBERS(GetUserRequest, Platform::Json::Member("AccessToken", &GetUserRequest::AccessToken))

// One user-pool attribute ("email", "custom:studentID", ...).
struct AttributeType {
    std::string Name;
    std::optional<std::string> Value;
};

KORVO_JSON_MEMBERS(AttributeType, Platform::Json::Member("Name", &AttributeType::Name),
                   Platform::Json::Member("Value", &AttributeType::Value))

// The user's name in the pool and its attributes, in the pool's order.
struct GetUserResponse {
    std::optional<std::string> Username;
    // No list and an empty list are distinct here, so test the optional before walking it.
    std::optional<std::vector<AttributeType>> UserAttributes;
};

KORVO_JSON_MEMBERS(GetUserResponse, Platform::Json::Member("Username", &GetUserResponse::Username),
                   Platform::Json::Member("UserAttributes", &GetUserResponse::UserAttributes))

class GetUserCommand final : public BaseCognitoCommand<GetUserRequest> {
public:
    using BaseCognitoCommand::BaseCognitoCommand;

    std::string Name() const override { return "GetUser"; }
    // The token alone says whose profile is read; unlike ForgotPassword, no client id or user name
    // goes along.
    GetUserRequest CreateRequest() const override { return {AccessToken()}; }
};

}  // namespace Game::Auth
