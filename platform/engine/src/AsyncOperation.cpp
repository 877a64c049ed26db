/*
 * Lets coroutines wait for an operation by checking its done flag in the Update phase, then hands
 * them the error that Complete stored, if there is one.
 */
#include "Platform/Engine/AsyncOperation.h"

#include <functional>

#include "Platform/Async/FrameWaits.h"

namespace Platform::Engine {

Async::Task<void> AsyncOperation::WaitAsync() { return Wait(shared_from_this()); }

// The coroutine holds self by value, so the operation stays alive during the wait even if its
// other owners let go.
Async::Task<void> AsyncOperation::Wait(std::shared_ptr<AsyncOperation> self) {
    if (!self->_done) {
        std::function<bool()> isDone = [self] { return self->_done; };
        Async::FrameWaitAwaiter awaiter = Async::WaitUntil(std::move(isDone), Async::PlayerLoopTiming::Update);
        co_await awaiter;
    }
    if (self->_error) std::rethrow_exception(self->_error);
}

void AsyncOperation::Complete(std::exception_ptr error) {
    _error = std::move(error);
    if (!_error) _progress = 1.0f;
    // Set last: a waiter that sees it reads the error next.
    _done = true;
}

}  // namespace Platform::Engine
