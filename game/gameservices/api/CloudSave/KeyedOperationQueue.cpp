#include "game/gameservices/api/CloudSave/KeyedOperationQueue.h"

#include <algorithm>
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
    return RunInTurnAsync(_turns, {std::move(key)}, std::move(operation), std::move(cancellation));
}

Task<void> KeyedOperationQueue::RunAsync(std::vector<std::string> keys, std::function<Task<void>()> operation,
                                         CancellationToken cancellation) {
    // A key named twice takes one turn: it must not wait for itself.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return RunInTurnAsync(_turns, std::move(keys), std::move(operation), std::move(cancellation));
}

Task<void> KeyedOperationQueue::RunInTurnAsync(std::shared_ptr<Turns> turns, std::vector<std::string> keys,
                                               std::function<Task<void>()> operation, CancellationToken cancellation) {
    // Every turn is taken here, before the first await, so the order of the calls is the
    // order of the operations in each key.
    std::vector<std::shared_ptr<Turn>> previous;
    auto own = std::make_shared<Turn>();
    for (const std::string& key : keys) {
        if (const auto found = turns->ByKey.find(key); found != turns->ByKey.end()) previous.push_back(found->second);
        turns->ByKey[key] = own;
    }
    const CancellationToken closed = turns->Closed.Token();
    std::exception_ptr failure;
    try {
        if (!previous.empty()) {
            CancellationTokenSource waitEnds = CancellationTokenSource::CreateLinkedTokenSource({cancellation, closed});
            for (const std::shared_ptr<Turn>& before : previous) {
                Task<void> turn = Platform::Async::WaitWithCancellation(before->GetTask(), waitEnds.Token());
                co_await turn;
            }
        }
        // The turn may come from an operation that ended after the queue went.
        if (closed.IsCancellationRequested()) throw Platform::Async::OperationCanceledException();
        Task<void> running = operation();
        co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    const bool allEnded = std::all_of(previous.begin(), previous.end(),
                                      [](const std::shared_ptr<Turn>& before) { return before->IsCompleted(); });
    if (!allEnded) {
        // Given up while waiting: the next ones still wait for the ones before this.
        PassTurnAsync(turns, std::move(keys), std::move(previous), own).Forget();
    } else {
        EndTurn(*turns, keys, own);
    }
    if (failure) std::rethrow_exception(failure);
}

Task<void> KeyedOperationQueue::PassTurnAsync(std::shared_ptr<Turns> turns, std::vector<std::string> keys,
                                              std::vector<std::shared_ptr<Turn>> previous, std::shared_ptr<Turn> own) {
    for (const std::shared_ptr<Turn>& before : previous) {
        Task<void> turn = before->GetTask();
        try {
            co_await turn;
        } catch (...) {
            // A turn only ever ends; a dropped one (the queue going) ends the same way.
        }
    }
    EndTurn(*turns, keys, own);
}

void KeyedOperationQueue::EndTurn(Turns& turns, const std::vector<std::string>& keys,
                                  const std::shared_ptr<Turn>& own) {
    for (const std::string& key : keys) {
        if (const auto found = turns.ByKey.find(key); found != turns.ByKey.end() && found->second == own) {
            turns.ByKey.erase(found);
        }
    }
    own->TrySetResult();
}

}  // namespace Game::GameServices
