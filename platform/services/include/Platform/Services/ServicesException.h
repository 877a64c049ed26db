#pragma once

#include <stdexcept>
#include <string>

#include "Platform/Services/ServicesErrorReason.h"

namespace Platform::Services {

// A failure of the game-services backend with the reason it gives. A failure that wraps
// another one carries it as a nested exception (std::throw_with_nested), so a caller can
// walk from the outer failure to the inner ones.
class ServicesException : public std::runtime_error {
public:
    ServicesException(ServicesErrorReason reason, const std::string& message)
        : std::runtime_error(message), _reason(reason) {}

    ServicesErrorReason Reason() const { return _reason; }

private:
    ServicesErrorReason _reason;
};

// A networked backend's answer with an HTTP status that is not a success. The embedded
// backend never raises it; it is here so that callers sort both kinds by one rule.
class ServicesHttpException : public ServicesException {
public:
    ServicesHttpException(long statusCode, const std::string& message)
        : ServicesException(ServicesErrorReason::Unknown, message), _statusCode(statusCode) {}

    long StatusCode() const { return _statusCode; }

private:
    long _statusCode;
};

}  // namespace Platform::Services
