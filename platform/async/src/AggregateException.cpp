/*
 * Turns exception pointers into text and bundles several failures into one exception whose what()
 * lists them in order; a pointer's message can only be reached by rethrowing it and catching by
 * type.
 */
#include "Platform/Async/AggregateException.h"

#include <string>
#include <utility>

namespace Platform::Async {

std::string MessageOf(const std::exception_ptr& exception, std::string_view unknown) {
    if (!exception) return std::string(unknown);
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string(unknown);
    }
}

namespace {

std::string Describe(const std::vector<std::exception_ptr>& exceptions) {
    std::string message = "One or more errors occurred.";
    for (const std::exception_ptr& exception : exceptions) {
        if (exception) message += " (" + MessageOf(exception) + ")";
    }
    return message;
}

}  // namespace

// The base is built before the member, so Describe reads the vector before it is moved from.
AggregateException::AggregateException(std::vector<std::exception_ptr> innerExceptions)
    : std::runtime_error(Describe(innerExceptions)), _innerExceptions(std::move(innerExceptions)) {}

}  // namespace Platform::Async
