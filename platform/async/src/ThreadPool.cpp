/*
 * Starts posted work in first-in, first-out order on a fixed set of worker threads. The queue, the
 * running count and the stop flag live in a State that the pool shares with its workers, so
 * detached workers can outlive the pool object. Run takes an item, runs it outside the lock,
 * counts it done and then calls onWorkDone. Destruction waits until the queue has run empty, while
 * Abandon detaches the workers and returns.
 */
#include "Platform/Async/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "Platform/Log/Debug.h"

namespace Platform::Async {

struct ThreadPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> work;
    std::size_t running = 0;
    bool stopping = false;
    std::function<void()> onWorkDone;
};

ThreadPool::ThreadPool(int threads, std::function<void()> onWorkDone) : _state(std::make_shared<State>()) {
    _state->onWorkDone = std::move(onWorkDone);
    if (threads < 1) threads = 1;
    for (int i = 0; i < threads; ++i) _threads.emplace_back([state = _state] { Run(state); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

void ThreadPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_state->mutex);
        _state->work.push_back(std::move(work));
    }
    _state->wake.notify_one();
}

std::size_t ThreadPool::Unfinished() const {
    std::lock_guard lock(_state->mutex);
    return _state->work.size() + _state->running;
}

void ThreadPool::Abandon() {
    {
        std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->wake.notify_all();
    for (auto& thread : _threads) thread.detach();
    // Leaves the destructor nothing to join; the detached workers still run what is queued.
    _threads.clear();
}

void ThreadPool::Run(std::shared_ptr<State> state) {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(state->mutex);
            state->wake.wait(lock, [&state] { return state->stopping || !state->work.empty(); });
            // Queued work still runs at shutdown: a coroutine parked here must finish.
            if (state->work.empty()) return;
            work = std::move(state->work.front());
            state->work.pop_front();
            // Raised under the same lock as the pop, so Unfinished cannot miss an item between
            // queue and worker.
            ++state->running;
        }
        try {
            work();
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
        work = nullptr;  // what the work held goes before it counts as finished
        {
            std::lock_guard lock(state->mutex);
            --state->running;
        }
        // Called after the count drops and without the lock, so the callback may itself ask for
        // Unfinished.
        if (state->onWorkDone) state->onWorkDone();
    }
}

}  // namespace Platform::Async
