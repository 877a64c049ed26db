#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Members.h"

namespace Game::Auth {

// The JSON API's error body: the error's shape ("__type", e.g. "NotAuthorizedException",
// at times with a namespace before a '#') and its human-readable text. The pool writes
// "message"; some errors of the service front carry "Message".
struct CognitoApiErrorResponse {
    std::optional<std::string> Type;
    std::optional<std::string> Message;
    std::optional<std::string> UpperCaseMessage;

    // The error's name without a namespace; empty when none was given.
    std::string ErrorType() const;
    // "message", else "Message"; empty when neither.
    std::string Text() const;
};

KORVO_JSON_MEMBERS(CognitoApiErrorResponse, Platform::Json::Member("__type", &CognitoApiErrorResponse::Type),
                   Platform::Json::Member("message", &CognitoApiErrorResponse::Message),
                   Platform::Json::Member("Message", &CognitoApiErrorResponse::UpperCaseMessage))

}  // namespace Game::Auth
