#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Platform::Async {

// A small fixed pool for explicit off-main-thread work (response parsing and the like).
class ThreadPool {
public:
    // onWorkDone runs on the worker after each item of work (also one that threw).
    explicit ThreadPool(int threads, std::function<void()> onWorkDone = {});
    // Runs what is still queued, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Post(std::function<void()> work);
    // Items queued or running.
    std::size_t Unfinished() const;
    // Lets the workers go without waiting for them: they run what is queued whenever
    // the running items end, then stop; the destructor then waits for nothing. For a
    // shutdown that cannot wait any longer.
    void Abandon();

private:
    struct State;
    static void Run(std::shared_ptr<State> state);

    // Shared with the workers, so that an abandoned worker outlives this object safely.
    std::shared_ptr<State> _state;
    std::vector<std::thread> _threads;
};

}  // namespace Platform::Async
