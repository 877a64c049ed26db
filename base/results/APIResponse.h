#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "base/Fwd.h"
#include "base/results/UtcDateTime.h"

namespace Base::Results {

// The outcome of a call that leaves the device and returns nothing: APIResponse<>.
// Immutable once made, so it may be handed between threads. Success, Error and Cancelled
// follow from the exception alone: Success exactly when there is none, Cancelled when it
// is an OperationCanceledException (a TaskCanceledException included), Error its message.
// Failures carry ZeroDateTime; successes the moment they were made.
template <>
class APIResponse<void> {
public:
    APIResponse(UtcDateTime time, std::exception_ptr exception);
    virtual ~APIResponse() = default;
    APIResponse(const APIResponse&) = default;
    APIResponse(APIResponse&&) noexcept = default;
    APIResponse& operator=(const APIResponse&) = default;
    APIResponse& operator=(APIResponse&&) noexcept = default;

    bool Success() const { return _success; }
    const std::optional<std::string>& Error() const { return _error; }
    const std::exception_ptr& Exception() const { return _exception; }
    UtcDateTime Time() const { return _time; }
    bool Cancelled() const { return _cancelled; }

    static APIResponse FromSuccess();
    static APIResponse FromSuccess(UtcDateTime time);
    // A plain std::runtime_error carrying the text; never a cancellation, whatever it says.
    static APIResponse FromError(const std::string& error);
    static APIResponse FromException(std::exception_ptr exception);
    // A new OperationCanceledException ("The operation was canceled.").
    static APIResponse FromCancelled();

protected:
    static std::exception_ptr MakeError(const std::string& error);
    static std::exception_ptr MakeCancellation();

private:
    bool _success;
    std::optional<std::string> _error;
    std::exception_ptr _exception;
    UtcDateTime _time;
    bool _cancelled;
};

// The outcome of a call that returns a T: on failure Data is T's default (none for a
// shared_ptr or optional, 0 for numbers and durations, the zero member of an enumeration).
// A success may hold no data (FromResult(nullptr)); callers that need data check it.
template <typename T>
class APIResponse : public APIResponse<void> {
public:
    APIResponse(UtcDateTime time, std::exception_ptr exception, T data)
        : APIResponse<void>(time, std::move(exception)), _data(std::move(data)) {}
    explicit APIResponse(T result) : APIResponse<void>(UtcNow(), nullptr), _data(std::move(result)) {}

    const T& Data() const { return _data; }

    static APIResponse FromResult(T result) { return APIResponse(std::move(result)); }
    static APIResponse FromError(const std::string& error) { return FromException(MakeError(error)); }
    static APIResponse FromException(std::exception_ptr exception) {
        return APIResponse(ZeroDateTime, std::move(exception), T{});
    }
    static APIResponse FromCancelled() { return FromException(MakeCancellation()); }

private:
    T _data;
};

}  // namespace Base::Results
