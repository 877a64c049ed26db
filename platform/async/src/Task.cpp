/*
 * Helpers for tasks: log a failure unless it is null or a cancellation, raise the error for a
 * second awaiter, and tell cancellations from other failures.
 */
#include "Platform/Async/Task.h"

#include <stdexcept>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"

namespace Platform::Async::Detail {

void ReportUnobservedException(const std::exception_ptr& exception) {
    if (!exception || IsCancellation(exception)) return;
    Log::Debug::LogException(exception);
}

void ThrowAwaitedTwice() { throw std::logic_error("A task can be awaited only once; this one already has an awaiter"); }

bool IsCancellationException(const std::exception_ptr& exception) { return IsCancellation(exception); }

}  // namespace Platform::Async::Detail
