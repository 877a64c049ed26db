#include "Platform/Async/TaskCompletionSource.h"

#include <deque>

namespace Platform::Async::Detail {

namespace {

// Inputs: the waiters of completions made on this thread. State: whether a call
// further up this thread's stack is resuming, and the waiters queued behind it.
// Output: every queued waiter resumed once, in order, by that outermost call. Per
// thread, as a completion resumes its waiters on the thread that completes it.
struct ResumeQueue {
    bool draining = false;
    std::deque<std::coroutine_handle<>> pending;
};

thread_local ResumeQueue t_resumeQueue;

}  // namespace

void ResumeCompletionWaiters(std::vector<std::coroutine_handle<>> waiters) {
    ResumeQueue& queue = t_resumeQueue;
    queue.pending.insert(queue.pending.end(), waiters.begin(), waiters.end());
    if (queue.draining) return;
    queue.draining = true;
    // Our waiters are task frames, whose resume does not throw; should another kind
    // throw, the queue is still usable, and what is left runs at the next completion.
    struct EndDraining {
        ResumeQueue& queue;
        ~EndDraining() { queue.draining = false; }
    } endDraining{queue};
    while (!queue.pending.empty()) {
        std::coroutine_handle<> next = queue.pending.front();
        queue.pending.pop_front();
        next.resume();
    }
}

}  // namespace Platform::Async::Detail
