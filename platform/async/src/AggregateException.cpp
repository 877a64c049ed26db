#include "Platform/Async/AggregateException.h"

#include <string>
#include <utility>

namespace Platform::Async {

namespace {

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string Describe(const std::vector<std::exception_ptr>& exceptions) {
    std::string message = "One or more errors occurred.";
    for (const std::exception_ptr& exception : exceptions) {
        if (exception) message += " (" + MessageOf(exception) + ")";
    }
    return message;
}

}  // namespace

AggregateException::AggregateException(std::vector<std::exception_ptr> innerExceptions)
    : std::runtime_error(Describe(innerExceptions)), _innerExceptions(std::move(innerExceptions)) {}

}  // namespace Platform::Async
