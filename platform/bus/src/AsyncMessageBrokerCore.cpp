#include "Platform/Bus/AsyncMessageBrokerCore.h"

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"

namespace Platform::Bus {
namespace {

using List = SubscriberList<AsyncMessageBrokerCore::Handler>;
using EntryPtr = List::EntryPtr;
using MessagePtr = AsyncMessageBrokerCore::MessagePtr;

// A subscriber that throws before returning its task counts as a failed task.
Async::Task<void> Start(const EntryPtr& entry, const MessagePtr& message,
                        const Async::CancellationToken& cancellation) {
    try {
        Async::Task<void> task = entry->Handler()(message, cancellation);
        if (!task.IsValid()) {
            return Async::FromException(
                std::make_exception_ptr(std::logic_error("AsyncMessageBroker: a subscriber returned no task")));
        }
        return task;
    } catch (...) {
        return Async::FromException(std::current_exception());
    }
}

// Logs a fault with its exception; a cancellation (or nothing) stays silent.
void LogFault(const std::exception_ptr& failure) {
    if (!failure || Async::IsCancellation(failure)) return;
    Log::Debug::LogException(failure);
}

// The failure an awaited parallel publish ends with: the first fault in subscription
// order, else the first cancellation; null when everyone succeeded. A fault wins
// because a caller that sees a cancellation stays silent about it.
std::exception_ptr ChooseFailure(const std::vector<std::exception_ptr>& failures) {
    std::exception_ptr firstCancellation;
    for (const std::exception_ptr& failure : failures) {
        if (!failure) continue;
        if (!Async::IsCancellation(failure)) return failure;
        if (!firstCancellation) firstCancellation = failure;
    }
    return firstCancellation;
}

// Starts every subscriber still subscribed, in subscription order, then awaits each by
// itself, so that no failure hides another.
//   awaited: ends with the chosen failure, which is its caller's to report, and logs
//            every other fault, which nobody would see otherwise;
//   forgotten (nobody awaits): logs every fault and ends successfully.
// Faults are logged once all subscribers have completed, in subscription order.
Async::Task<void> PublishParallel(std::vector<EntryPtr> snapshot, MessagePtr message,
                                  Async::CancellationToken cancellation, bool awaited) {
    std::vector<Async::Task<void>> running;
    running.reserve(snapshot.size());
    for (const EntryPtr& entry : snapshot) {
        if (!entry->IsActive()) continue;
        running.push_back(Start(entry, message, cancellation));
    }
    std::vector<std::exception_ptr> failures;  // one slot per subscriber once any failed
    for (std::size_t i = 0; i < running.size(); ++i) {
        try {
            co_await running[i];
        } catch (...) {
            failures.resize(running.size());
            failures[i] = std::current_exception();
        }
    }
    const std::exception_ptr chosen = awaited ? ChooseFailure(failures) : nullptr;
    for (const std::exception_ptr& failure : failures) {
        if (failure != chosen) LogFault(failure);
    }
    if (chosen) std::rethrow_exception(chosen);
}

// Awaits each subscriber before starting the next and ends with the first failure;
// the later subscribers are not called.
Async::Task<void> PublishSequential(std::vector<EntryPtr> snapshot, MessagePtr message,
                                    Async::CancellationToken cancellation) {
    for (const EntryPtr& entry : snapshot) {
        if (!entry->IsActive()) continue;
        Async::Task<void> task = Start(entry, message, cancellation);
        co_await task;
    }
}

// Fire and forget: the failure that stopped the sequence is logged, unless a cancellation.
Async::Task<void> PublishSequentialAndLog(std::vector<EntryPtr> snapshot, MessagePtr message,
                                          Async::CancellationToken cancellation) {
    Async::Task<void> sequence = PublishSequential(std::move(snapshot), std::move(message), std::move(cancellation));
    std::exception_ptr failure;
    try {
        co_await sequence;
    } catch (...) {
        failure = std::current_exception();
    }
    LogFault(failure);
}

}  // namespace

AsyncMessageBrokerCore::AsyncMessageBrokerCore(AsyncPublishStrategy defaultStrategy)
    : _defaultStrategy(defaultStrategy) {}

AsyncMessageBrokerCore::~AsyncMessageBrokerCore() = default;

Async::Task<void> AsyncMessageBrokerCore::PublishAsync(MessagePtr message, AsyncPublishStrategy strategy,
                                                       Async::CancellationToken cancellation) const {
    if (!message) {
        return Async::FromException(
            std::make_exception_ptr(std::invalid_argument("AsyncMessageBroker.PublishAsync: the message is null")));
    }
    if (strategy == AsyncPublishStrategy::Sequential) {
        return PublishSequential(_subscribers.Snapshot(), std::move(message), std::move(cancellation));
    }
    return PublishParallel(_subscribers.Snapshot(), std::move(message), std::move(cancellation), /*awaited=*/true);
}

void AsyncMessageBrokerCore::Publish(MessagePtr message, Async::CancellationToken cancellation) const {
    if (!message) {
        Log::Debug::LogException(
            std::make_exception_ptr(std::invalid_argument("AsyncMessageBroker.PublishAsync: the message is null")));
        return;
    }
    // Each publish logs its own failures and never ends faulted, so dropping it here
    // relies on nothing about how dropped tasks report.
    if (_defaultStrategy == AsyncPublishStrategy::Sequential) {
        Async::Forget(PublishSequentialAndLog(_subscribers.Snapshot(), std::move(message), std::move(cancellation)));
        return;
    }
    Async::Forget(
        PublishParallel(_subscribers.Snapshot(), std::move(message), std::move(cancellation), /*awaited=*/false));
}

Subscription AsyncMessageBrokerCore::Subscribe(Handler handler) {
    if (!handler) {
        Log::Debug::LogError("AsyncMessageBroker.Subscribe: the handler is empty; nothing was subscribed");
        return Subscription();
    }
    return _subscribers.Add(std::move(handler));
}

std::size_t AsyncMessageBrokerCore::SubscriberCount() const { return _subscribers.Count(); }

}  // namespace Platform::Bus
