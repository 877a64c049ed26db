#pragma once

#include <exception>
#include <utility>

namespace Base::Requests {

// The base of every answer of the load steps. A failed answer is no error for whoever
// collects it: the asking step decides, stopping the load when AbortLoadIfFailed.
class BaseGameLoadProcessRequestHandlerOutput {
public:
    virtual ~BaseGameLoadProcessRequestHandlerOutput() = default;

    bool Success() const { return _success; }
    bool AbortLoadIfFailed() const { return _abortLoadIfFailed; }
    const std::exception_ptr& Exception() const { return _exception; }

protected:
    // Success.
    BaseGameLoadProcessRequestHandlerOutput() : _success(true) {}
    // Failure.
    BaseGameLoadProcessRequestHandlerOutput(bool abort, std::exception_ptr exception)
        : _success(false), _abortLoadIfFailed(abort), _exception(std::move(exception)) {}

    BaseGameLoadProcessRequestHandlerOutput(const BaseGameLoadProcessRequestHandlerOutput&) = default;
    BaseGameLoadProcessRequestHandlerOutput(BaseGameLoadProcessRequestHandlerOutput&&) = default;
    BaseGameLoadProcessRequestHandlerOutput& operator=(const BaseGameLoadProcessRequestHandlerOutput&) = default;
    BaseGameLoadProcessRequestHandlerOutput& operator=(BaseGameLoadProcessRequestHandlerOutput&&) = default;

private:
    bool _success;
    bool _abortLoadIfFailed = false;
    std::exception_ptr _exception;
};

}  // namespace Base::Requests
