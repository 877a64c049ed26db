#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Async {

// Several failures raised as one, in the order they happened (the callbacks of one
// cancellation). what() names each inner failure.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions);

    const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return _innerExceptions; }

private:
    std::vector<std::exception_ptr> _innerExceptions;
};

// The what() of a failure, for a log line or a report; `unknown` for a failure that is no
// std::exception (or none at all).
std::string MessageOf(const std::exception_ptr& exception, std::string_view unknown = "unknown exception");

}  // namespace Platform::Async
