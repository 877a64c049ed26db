#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Async {

// Cancellation travels as an exception through awaiting coroutines; every layer that
// reports errors recognises this type (and its subtypes) and stays silent about it.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

class TaskCanceledException : public OperationCanceledException {
public:
    TaskCanceledException() : OperationCanceledException("A task was canceled.") {}
    explicit TaskCanceledException(const std::string& message) : OperationCanceledException(message) {}
};

// True when the exception is a cancellation of any kind.
bool IsCancellation(const std::exception_ptr& exception);

}  // namespace Platform::Async
