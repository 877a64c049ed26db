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

    Async::Task<void> PublishAsync(MessagePtr message, AsyncPublishStrategy strategy,
                                   Async::CancellationToken cancellation) const;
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
