#pragma once

#include <cstddef>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Bus/SubscriberList.h"
#include "Platform/Bus/Subscription.h"

namespace Platform::Bus {

// What every asynchronous broker does, whatever its message type: the subscriber
// list and its snapshots, the sequential and parallel publish coroutines and the
// logging of failures. The typed broker hands the message over as a shared pointer to
// void and each handler casts it back, so the coroutines are compiled once instead of
// once per message type.
class AsyncMessageBrokerCore {
public:
    using MessagePtr = std::shared_ptr<const void>;

    // A subscriber's typed handler, owned through a pointer to void, with the function
    // that calls it on a message of its type. Two plain function pointers instead of a
    // wrapping std::function keep what each message type instantiates small.
    struct Handler {
        using Deleter = void (*)(void* target);
        using Invoker = Async::Task<void> (*)(const void* target, const MessagePtr& message,
                                              const Async::CancellationToken& cancellation);

        std::unique_ptr<void, Deleter> Target{nullptr, nullptr};
        Invoker Invoke = nullptr;

        explicit operator bool() const { return Target != nullptr && Invoke != nullptr; }
        Async::Task<void> operator()(const MessagePtr& message, const Async::CancellationToken& cancellation) const {
            return Invoke(Target.get(), message, cancellation);
        }
    };

    explicit AsyncMessageBrokerCore(AsyncPublishStrategy defaultStrategy);
    ~AsyncMessageBrokerCore();
    AsyncMessageBrokerCore(const AsyncMessageBrokerCore&) = delete;
    AsyncMessageBrokerCore& operator=(const AsyncMessageBrokerCore&) = delete;

    // Takes the subscribers of the moment it begins (one disposed while it runs is
    // skipped from then on) and passes its token to each of them. A subscriber that
    // throws before returning its task counts as a failed task; a null message fails
    // the publish without calling anyone.
    //   Parallel:   starts every subscriber in subscription order, each running until
    //               its first suspension, then waits for all. When any failed, the
    //               publish ends with the first fault in subscription order (with the
    //               first cancellation when none faulted) and logs every other fault.
    //   Sequential: awaits each subscriber before starting the next and ends with the
    //               first failure; the later ones are not called.
    // The publish never touches the broker after it started, so the broker may go
    // away while subscribers are still suspended.
    Async::Task<void> PublishAsync(MessagePtr message, AsyncPublishStrategy strategy,
                                   Async::CancellationToken cancellation) const;
    // Fire and forget with the default strategy: the same calls, but every fault is
    // logged with its own exception (parallel: each subscriber's; sequential: the one
    // that stopped it); cancellations stay silent.
    void Publish(MessagePtr message, Async::CancellationToken cancellation) const;

    // An empty handler is logged and gets an inactive subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler);

    AsyncPublishStrategy DefaultStrategy() const { return _defaultStrategy; }
    std::size_t SubscriberCount() const;

private:
    AsyncPublishStrategy _defaultStrategy;
    SubscriberList<Handler> _subscribers;
};

}  // namespace Platform::Bus
