#include "base/results/APIResponse.h"

#include <stdexcept>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Base::Results {

APIResponse<void>::APIResponse(UtcDateTime time, std::exception_ptr exception)
    : _success(exception == nullptr),
      _exception(std::move(exception)),
      _time(time),
      _cancelled(_exception != nullptr && Platform::Async::IsCancellation(_exception)) {
    if (_exception) _error = Platform::Log::ExceptionInfo::From(_exception).Message;
}

APIResponse<void> APIResponse<void>::FromSuccess() { return APIResponse(UtcNow(), nullptr); }

APIResponse<void> APIResponse<void>::FromSuccess(UtcDateTime time) { return APIResponse(time, nullptr); }

APIResponse<void> APIResponse<void>::FromError(const std::string& error) { return FromException(MakeError(error)); }

APIResponse<void> APIResponse<void>::FromException(std::exception_ptr exception) {
    return APIResponse(ZeroDateTime, std::move(exception));
}

APIResponse<void> APIResponse<void>::FromCancelled() { return FromException(MakeCancellation()); }

std::exception_ptr APIResponse<void>::MakeError(const std::string& error) {
    return std::make_exception_ptr(std::runtime_error(error));
}

std::exception_ptr APIResponse<void>::MakeCancellation() {
    return std::make_exception_ptr(Platform::Async::OperationCanceledException());
}

}  // namespace Base::Results
