#include "Platform/Async/ThreadPool.h"

#include "Platform/Log/Debug.h"

namespace Platform::Async {

ThreadPool::ThreadPool(int threads) {
    if (threads < 1) threads = 1;
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Run(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

void ThreadPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
    }
    _wake.notify_one();
}

void ThreadPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_work.empty(); });
            // Queued work still runs at shutdown: a coroutine parked here must finish.
            if (_work.empty()) return;
            work = std::move(_work.front());
            _work.pop_front();
        }
        try {
            work();
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace Platform::Async
