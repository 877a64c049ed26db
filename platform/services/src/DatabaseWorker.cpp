/*
 * Runs queued jobs one by one on a thread that owns the database connection, and shuts that thread
 * down in order. Enqueue and Loop() share the queue and the stop flag under one mutex. The
 * destructor sets the flag; Loop() then leaves its cycle, runs the final job and closes the
 * connection.
 */
#include "DatabaseWorker.h"

#include <string>

#include "Platform/Services/ServicesException.h"

namespace Platform::Services::Detail {

std::exception_ptr ServicesFailureOf(const Sqlite::SqliteException& failure) {
    if (failure.Operation() == Sqlite::SqliteOperation::Open) {
        return std::make_exception_ptr(ServicesException(ServicesErrorReason::Unknown,
                                                         "Game-services data cannot be opened: " + failure.Detail()));
    }
    const char* what = "step";
    if (failure.Operation() == Sqlite::SqliteOperation::Prepare) what = "prepare";
    if (failure.Operation() == Sqlite::SqliteOperation::Bind) what = "bind";
    const std::string message = std::string("Game-services data ") + what + " failed: " + failure.Detail();
    ServicesErrorReason reason = ServicesErrorReason::Unknown;
    if (failure.IsBusy()) reason = ServicesErrorReason::ServiceUnavailable;
    if (failure.IsFull()) reason = ServicesErrorReason::TooLarge;
    return std::make_exception_ptr(ServicesException(reason, message));
}

// _thread is the last member declared, so the queue, mutex and flags exist before Loop() starts.
DatabaseWorker::DatabaseWorker() : _thread([this] { Loop(); }) {}

DatabaseWorker::~DatabaseWorker() {
    std::deque<QueuedJob> abandoned;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        // Taken out under the lock that sets the flag, so Loop() cannot start another of these
        // jobs.
        abandoned.swap(_queue);
    }
    _stopWaiting->store(true);
    _wake.notify_all();
    _thread.join();
    for (QueuedJob& job : abandoned) job.Abandon();
}

void DatabaseWorker::Enqueue(QueuedJob job) {
    {
        std::lock_guard lock(_mutex);
        // A job queued once stopping has begun would never run, so its waiter is released here.
        if (_stopping) {
            job.Abandon();
            return;
        }
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

void DatabaseWorker::SetFinalJob(std::function<void(DatabaseSlot&)> job) {
    std::lock_guard lock(_mutex);
    _finalJob = std::move(job);
}

void DatabaseWorker::Loop() {
    for (;;) {
        QueuedJob job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) break;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs without the lock, so that new jobs can be queued during a slow one.
        job.Run(_database);
    }
    std::function<void(DatabaseSlot&)> final;
    {
        std::lock_guard lock(_mutex);
        final = std::move(_finalJob);
    }
    // Skipped when no connection is open, as when no job ever ran.
    if (final && _database) {
        try {
            final(_database);
        } catch (...) {  // NOLINT(bugprone-empty-catch): what it undoes expires on its own
        }
    }
    // Closed on the thread that used it.
    _database.reset();
}

}  // namespace Platform::Services::Detail
