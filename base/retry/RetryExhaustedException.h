#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Base::Retry {

// Every attempt of a retried action failed; InnerException() is the last failure.
class RetryExhaustedException : public std::runtime_error {
public:
    RetryExhaustedException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), _innerException(std::move(innerException)) {}

    const std::exception_ptr& InnerException() const noexcept { return _innerException; }

private:
    std::exception_ptr _innerException;
};

}  // namespace Base::Retry
