#include "game/gameservices/api/CloudSave/KeyedOperationQueue.h"

#include <exception>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/OperationCanceledException.h"

namespace Game::GameServices {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

struct KeyedOperationQueue::Turns {
    std::map<std::string, std::shared_ptr<Turn>> ByKey;
    // Cancelled when the queue goes: ends the waits for a turn.
    CancellationTokenSource Closed;
};

KeyedOperationQueue::KeyedOperationQueue() : _turns(std::make_shared<Turns>()) {}

KeyedOperationQueue::~KeyedOperationQueue() { _turns->Closed.Cancel(); }

std::size_t KeyedOperationQueue::PendingKeys() const { return _turns->ByKey.size(); }

Task<void> KeyedOperationQueue::RunAsync(std::string key, std::function<Task<void>()> operation,
                                         CancellationToken cancellation) {
    return RunInTurnAsync(_turns, std::move(key), std::move(operation), std::move(cancellation));
}

Task<void> KeyedOperationQueue::RunInTurnAsync(std::shared_ptr<Turns> turns, std::string key,
                                               std::function<Task<void>()> operation, CancellationToken cancellation) {
    std::shared_ptr<Turn> previous;
    if (const auto found = turns->ByKey.find(key); found != turns->ByKey.end()) previous = found->second;
    auto own = std::make_shared<Turn>();
    turns->ByKey[key] = own;
    const CancellationToken closed = turns->Closed.Token();
    std::exception_ptr failure;
    try {
        if (previous) {
            CancellationTokenSource waitEnds = CancellationTokenSource::CreateLinkedTokenSource({cancellation, closed});
            Task<void> turn = Platform::Async::WaitWithCancellation(previous->GetTask(), waitEnds.Token());
            co_await turn;
        }
        // The turn may come from an operation that ended after the queue went.
        if (closed.IsCancellationRequested()) throw Platform::Async::OperationCanceledException();
        Task<void> running = operation();
        co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    if (previous && !previous->IsCompleted()) {
        // Given up while waiting: the next one still waits for the one before this.
        PassTurnAsync(turns, key, previous, own).Forget();
    } else {
        EndTurn(*turns, key, own);
    }
    if (failure) std::rethrow_exception(failure);
}

Task<void> KeyedOperationQueue::PassTurnAsync(std::shared_ptr<Turns> turns, std::string key,
                                              std::shared_ptr<Turn> previous, std::shared_ptr<Turn> own) {
    Task<void> turn = previous->GetTask();
    try {
        co_await turn;
    } catch (...) {
        // A turn only ever ends; a dropped one (the queue going) ends the same way.
    }
    EndTurn(*turns, key, own);
}

void KeyedOperationQueue::EndTurn(Turns& turns, const std::string& key, const std::shared_ptr<Turn>& own) {
    if (const auto found = turns.ByKey.find(key); found != turns.ByKey.end() && found->second == own) {
        turns.ByKey.erase(found);
    }
    own->TrySetResult();
}

}  // namespace Game::GameServices
