#pragma once

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/SubscriberList.h"
#include "Platform/Log/Debug.h"

namespace Platform::Bus {

// The asynchronous broker of one message type. A publish takes the subscribers of the
// moment it begins (one disposed while it runs is skipped from then on) and passes its
// token to each of them.
//   Parallel:   starts every subscriber in subscription order, each running until its
//               first suspension, then waits for all; when any failed, the publish fails
//               with the first failure in subscription order once all have completed.
//   Sequential: awaits each subscriber before starting the next and stops at the
//               first failure.
// A subscriber that throws before returning its task counts as a failed task. The
// publish itself never touches the broker after it started, so the broker may go away
// while subscribers are still suspended.
template <typename T>
class AsyncMessageBroker final : public IAsyncPublisher<T>, public IAsyncSubscriber<T> {
public:
    using MessagePtr = typename IAsyncPublisher<T>::MessagePtr;
    using Handler = typename IAsyncSubscriber<T>::Handler;

    explicit AsyncMessageBroker(AsyncPublishStrategy defaultStrategy = AsyncPublishStrategy::Parallel)
        : _defaultStrategy(defaultStrategy) {}

    // Keeps the convenience overload of the interface (a message by value) visible.
    using IAsyncPublisher<T>::PublishAsync;

    Async::Task<void> PublishAsync(MessagePtr message, Async::CancellationToken cancellation) override {
        return PublishAsync(std::move(message), _defaultStrategy, std::move(cancellation));
    }

    Async::Task<void> PublishAsync(MessagePtr message, AsyncPublishStrategy strategy,
                                   Async::CancellationToken cancellation) override {
        if (!message) {
            return Async::FromException(
                std::make_exception_ptr(std::invalid_argument("AsyncMessageBroker.PublishAsync: the message is null")));
        }
        if (strategy == AsyncPublishStrategy::Sequential) {
            return PublishSequential(_subscribers.Snapshot(), std::move(message), std::move(cancellation));
        }
        return PublishParallel(_subscribers.Snapshot(), std::move(message), std::move(cancellation));
    }

    void Publish(MessagePtr message, Async::CancellationToken cancellation) override {
        Async::Forget(PublishAsync(std::move(message), std::move(cancellation)));
    }

    // An empty handler is logged and gets an inactive subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler) override {
        if (!handler) {
            Log::Debug::LogError("AsyncMessageBroker.Subscribe: the handler is empty; nothing was subscribed");
            return Subscription();
        }
        return _subscribers.Add(std::move(handler));
    }

    AsyncPublishStrategy DefaultStrategy() const { return _defaultStrategy; }
    std::size_t SubscriberCount() const { return _subscribers.Count(); }

private:
    using List = SubscriberList<Handler>;
    using EntryPtr = typename List::EntryPtr;

    static Async::Task<void> Start(const EntryPtr& entry, const MessagePtr& message,
                                   const Async::CancellationToken& cancellation) {
        try {
            Async::Task<void> task = entry->Handler()(message, cancellation);
            if (!task.IsValid()) {
                return Async::FromException(std::make_exception_ptr(
                    std::logic_error("AsyncMessageBroker: a subscriber returned no task")));
            }
            return task;
        } catch (...) {
            return Async::FromException(std::current_exception());
        }
    }

    static Async::Task<void> PublishParallel(std::vector<EntryPtr> snapshot, MessagePtr message,
                                             Async::CancellationToken cancellation) {
        std::vector<Async::Task<void>> running;
        running.reserve(snapshot.size());
        for (const EntryPtr& entry : snapshot) {
            if (!entry->IsActive()) continue;
            running.push_back(Start(entry, message, cancellation));
        }
        Async::Task<void> all = Async::WhenAll(std::move(running));
        co_await all;
    }

    static Async::Task<void> PublishSequential(std::vector<EntryPtr> snapshot, MessagePtr message,
                                               Async::CancellationToken cancellation) {
        for (const EntryPtr& entry : snapshot) {
            if (!entry->IsActive()) continue;
            Async::Task<void> task = Start(entry, message, cancellation);
            co_await task;
        }
    }

    AsyncPublishStrategy _defaultStrategy;
    List _subscribers;
};

}  // namespace Platform::Bus
