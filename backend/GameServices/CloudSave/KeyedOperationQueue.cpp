/*
 * Runs the operations of one key one after another, in call order, while different keys do not
 * wait for each other. The map keeps the latest turn of each key: a new call takes that turn as
 * its predecessor, puts its own in its place and ends it when its operation is over, which lets
 * the next caller in.
 */
#include "backend/GameServices/CloudSave/KeyedOperationQueue.h"

#include <exception>

#include "Platform/Async/CancellableWait.h"

namespace Runtime::GameServices {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

Task<void> KeyedOperationQueue::RunAsync(std::string key, std::function<Task<void>()> operation,
                                         CancellationToken cancellation) {
    std::shared_ptr<Turn> previous;
    if (const auto found = _turns.find(key); found != _turns.end()) previous = found->second;
    auto own = std::make_shared<Turn>();
    // Registered before the first co_await, so a call with the same key made during the wait
    // queues behind this one.
    _turns[key] = own;
    std::exception_ptr failure;
    try {
        if (previous) {
            Task<void> turn = Platform::Async::WaitWithCancellation(previous->GetTask(), cancellation);
            co_await turn;
        }
        Task<void> running = operation();
        co_await running;
    } catch (...) {
        // Held back until the turn has been dealt with, so that a failed operation does not block
        // its key.
        failure = std::current_exception();
    }
    if (previous && !previous->IsCompleted()) {
        // Given up while waiting: the next one still waits for the one before this.
        PassTurnAsync(key, previous, own).Forget();
    } else {
        EndTurn(key, own);
    }
    if (failure) std::rethrow_exception(failure);
}

Task<void> KeyedOperationQueue::PassTurnAsync(std::string key, std::shared_ptr<Turn> previous, std::shared_ptr<Turn> own) {
    Task<void> turn = previous->GetTask();
    try {
        co_await turn;
    } catch (...) {
        // A turn only ever ends; a dropped one (the queue going) ends the same way.
    }
    EndTurn(key, own);
}

void KeyedOperationQueue::EndTurn(const std::string& key, const std::shared_ptr<Turn>& own) {
    // Erased only while this turn is still the latest: with A running and B queued the entry is
    // B's, and A's end must leave it.
    if (const auto found = _turns.find(key); found != _turns.end() && found->second == own) _turns.erase(found);
    own->TrySetResult();
}

}  // namespace Runtime::GameServices
