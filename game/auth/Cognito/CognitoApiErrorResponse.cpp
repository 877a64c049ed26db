/*
 * Reduces an error body to a bare type and a text: "ns#NotAuthorizedException" gives
 * "NotAuthorizedException", and an empty "message" falls back to "Message".
 */
#include "game/auth/Cognito/CognitoApiErrorResponse.h"

namespace Game::Auth {

std::string CognitoApiErrorResponse::ErrorType() const {
    if (!Type) return {};
    const auto hash = Type->rfind('#');
    return hash == std::string::npos ? *Type : Type->substr(hash + 1);
}

std::string CognitoApiErrorResponse::Text() const {
    if (Message && !Message->empty()) return *Message;
    return UpperCaseMessage.value_or("");
}

}  // namespace Game::Auth
