#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Sqlite/SqliteConnection.h"
#include "Platform/Sqlite/SqliteException.h"

namespace Platform::Services::Detail {

// The ServicesException a failed SQLite call stands for: a database locked beyond the
// busy wait is ServiceUnavailable, a full disk or an oversized value TooLarge, anything
// else (and a file that cannot be opened) Unknown, each with SQLite's message.
std::exception_ptr ServicesFailureOf(const Sqlite::SqliteException& failure);

// The one thread that touches the database of a backend object, so that a wait for
// another process's lock never holds the frame loop.
//   inputs: jobs from the main thread, each with a token;
//   state:  a first-in, first-out queue and the open database (none before the first
//           job opens it); jobs run one at a time in the order they were given, so two
//           writes of one key land in the order they were made;
//   output: each job's result or failure (a failed SQLite call as its ServicesException),
//           handed to the main thread through the frame loop; a job whose token was
//           cancelled before its turn is not run, one already running finishes and its
//           outcome is dropped.
// Destruction ends the running job's wait for another process's lock at once (the
// connections its jobs open take StopWaiting()), so that a program ending while another
// holds the database is not kept by a whole busy wait; the job fails busy. The queued
// jobs are abandoned (their waits end cancelled on the main thread), the final job, when
// one is set, runs on the open database (its lock waits end at once too: it is a best
// effort, whose failure is dropped), and the thread is joined.
class DatabaseWorker {
public:
    using DatabaseSlot = std::unique_ptr<Sqlite::SqliteConnection>;

    DatabaseWorker();
    ~DatabaseWorker();
    DatabaseWorker(const DatabaseWorker&) = delete;
    DatabaseWorker& operator=(const DatabaseWorker&) = delete;

    // Call on the main thread while a frame loop is current.
    template <typename T>
    Async::Task<T> RunAsync(std::function<T(DatabaseSlot&)> job, Async::CancellationToken cancellation);

    // Work that must reach the database as this worker goes (this object's published
    // sessions removed); replaces the one set before.
    void SetFinalJob(std::function<void(DatabaseSlot&)> job);

    // For the connections the jobs open (SqliteConnectionOptions::StopWaiting): set when
    // the worker goes.
    std::shared_ptr<const std::atomic<bool>> StopWaiting() const { return _stopWaiting; }

private:
    struct QueuedJob {
        std::function<void(DatabaseSlot&)> Run;
        std::function<void()> Abandon;
    };

    void Enqueue(QueuedJob job);
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<QueuedJob> _queue;
    std::function<void(DatabaseSlot&)> _finalJob;
    bool _stopping = false;
    const std::shared_ptr<std::atomic<bool>> _stopWaiting = std::make_shared<std::atomic<bool>>(false);
    DatabaseSlot _database;  // the worker thread's alone
    std::thread _thread;
};

template <typename T>
Async::Task<T> DatabaseWorker::RunAsync(std::function<T(DatabaseSlot&)> job, Async::CancellationToken cancellation) {
    cancellation.ThrowIfCancellationRequested();
    Async::PlayerLoop* loop = &Async::PlayerLoop::Require();
    auto completion = std::make_shared<Async::TaskCompletionSource<T>>();
    Async::Task<T> done = completion->GetTask();
    QueuedJob queued;
    queued.Run = [loop, completion, cancellation, job = std::move(job)](DatabaseSlot& database) {
        if (cancellation.IsCancellationRequested()) {
            loop->Post(Async::PlayerLoopTiming::Update, [completion] { completion->TrySetCanceled(); });
            return;
        }
        auto outcome = std::make_shared<std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>>();
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<T>) {
                job(database);
                outcome->emplace(true);
            } else {
                outcome->emplace(job(database));
            }
        } catch (const Sqlite::SqliteException& error) {
            failure = ServicesFailureOf(error);
        } catch (...) {
            failure = std::current_exception();
        }
        loop->Post(Async::PlayerLoopTiming::Update, [completion, outcome, failure] {
            if (failure) {
                completion->TrySetException(failure);
            } else if constexpr (std::is_void_v<T>) {
                completion->TrySetResult();
            } else {
                completion->TrySetResult(std::move(**outcome));
            }
        });
    };
    queued.Abandon = [loop, completion] {
        loop->Post(Async::PlayerLoopTiming::Update, [completion] { completion->TrySetCanceled(); });
    };
    Enqueue(std::move(queued));
    Async::CancellationTokenRegistration registration =
        cancellation.Register([completion] { completion->TrySetCanceled(); });
    if constexpr (std::is_void_v<T>) {
        co_await done;
    } else {
        T result = co_await done;
        co_return result;
    }
}

}  // namespace Platform::Services::Detail
