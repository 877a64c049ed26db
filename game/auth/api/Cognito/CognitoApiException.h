#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Auth {

// A user-pool call that failed. The message is the failure text the player may see: the
// pool's own message for a refused command, the transport's text for a network failure.
// ErrorType is the pool's error name ("NotAuthorizedException", ...), empty when the
// answer named none; StatusCode is 0 when no answer came.
class CognitoApiException : public std::runtime_error {
public:
    CognitoApiException(const std::string& message, std::string errorType, long statusCode)
        : std::runtime_error(message), _errorType(std::move(errorType)), _statusCode(statusCode) {}

    const std::string& ErrorType() const { return _errorType; }
    long StatusCode() const { return _statusCode; }

private:
    std::string _errorType;
    long _statusCode;
};

}  // namespace Game::Auth
