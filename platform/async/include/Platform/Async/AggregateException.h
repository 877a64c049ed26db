#pragma once

#include <exception>
#include <stdexcept>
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

}  // namespace Platform::Async
