#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Game::GameServices {

// Runs the operations of one key one at a time, in the order they were asked for, so an
// older write of a key can never land after a newer one; operations of different keys
// run side by side. An operation of several keys (one transaction writing them all)
// takes its turn in each of them: it starts once the previous operation of every one of
// its keys has ended, and the next operation of any of them waits for it. Turns are
// taken at the call, all at once, so no two operations can wait for each other. Main
// thread only.
//   inputs: (keys, operation, token) in call order;
//   state:  per key, the turn the next operation waits for (the previous one's end);
//   output: each operation's own outcome. A token cancelled while its operation waits
//           for its turn ends that wait (OperationCanceledException) without running
//           it; the operations behind it still wait for the ones before it.
// The turns outlive the queue: an operation still running when the queue goes (its
// backend answers later, through the frame loop) ends its turn in them, never in the
// queue. Destruction ends every wait for a turn the same way a cancelled token does, so
// no operation starts once its owner is gone.
class KeyedOperationQueue {
public:
    KeyedOperationQueue();
    ~KeyedOperationQueue();
    KeyedOperationQueue(const KeyedOperationQueue&) = delete;
    KeyedOperationQueue& operator=(const KeyedOperationQueue&) = delete;

    Platform::Async::Task<void> RunAsync(std::string key, std::function<Platform::Async::Task<void>()> operation,
                                         Platform::Async::CancellationToken cancellation);
    // One operation in the turn of every key of `keys` (see above); no keys: it runs at once.
    Platform::Async::Task<void> RunAsync(std::vector<std::string> keys,
                                         std::function<Platform::Async::Task<void>()> operation,
                                         Platform::Async::CancellationToken cancellation);
    // Keys with an operation running or waiting.
    std::size_t PendingKeys() const;

private:
    struct Turns;
    using Turn = Platform::Async::TaskCompletionSource<void>;

    static Platform::Async::Task<void> RunInTurnAsync(std::shared_ptr<Turns> turns, std::vector<std::string> keys,
                                                      std::function<Platform::Async::Task<void>()> operation,
                                                      Platform::Async::CancellationToken cancellation);
    // Ends this operation's turn once the previous ones have ended too.
    static Platform::Async::Task<void> PassTurnAsync(std::shared_ptr<Turns> turns, std::vector<std::string> keys,
                                                     std::vector<std::shared_ptr<Turn>> previous,
                                                     std::shared_ptr<Turn> own);
    static void EndTurn(Turns& turns, const std::vector<std::string>& keys, const std::shared_ptr<Turn>& own);

    std::shared_ptr<Turns> _turns;
};

}  // namespace Game::GameServices
