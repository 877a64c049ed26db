#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/AsyncMessageBrokerCore.h"
#include "Platform/Bus/Interfaces.h"

namespace Platform::Bus {

// The asynchronous broker of one message type: a typed face on AsyncMessageBrokerCore,
// which does the work for every type (the snapshot, the sequential and parallel
// publish, the logging of failures; see there). Only the casts between T and void
// live here, so a new message type costs little to build.
template <typename T>
class AsyncMessageBroker final : public IAsyncPublisher<T>, public IAsyncSubscriber<T> {
public:
    using MessagePtr = typename IAsyncPublisher<T>::MessagePtr;
    using Handler = typename IAsyncSubscriber<T>::Handler;

    explicit AsyncMessageBroker(AsyncPublishStrategy defaultStrategy = AsyncPublishStrategy::Parallel)
        : _core(defaultStrategy) {}

    // Keeps the convenience overload of the interface (a message by value) visible.
    using IAsyncPublisher<T>::PublishAsync;

    Async::Task<void> PublishAsync(MessagePtr message, Async::CancellationToken cancellation) override {
        return _core.PublishAsync(std::move(message), _core.DefaultStrategy(), std::move(cancellation));
    }

    Async::Task<void> PublishAsync(MessagePtr message, AsyncPublishStrategy strategy,
                                   Async::CancellationToken cancellation) override {
        return _core.PublishAsync(std::move(message), strategy, std::move(cancellation));
    }

    void Publish(MessagePtr message, Async::CancellationToken cancellation) override {
        _core.Publish(std::move(message), std::move(cancellation));
    }

    // An empty handler reaches the core empty, which logs it.
    [[nodiscard]] Subscription Subscribe(Handler handler) override {
        AsyncMessageBrokerCore::Handler erased;
        if (handler) {
            erased.Target = {new Handler(std::move(handler)), &Delete};
            erased.Invoke = &Invoke;
        }
        return _core.Subscribe(std::move(erased));
    }

    AsyncPublishStrategy DefaultStrategy() const { return _core.DefaultStrategy(); }
    std::size_t SubscriberCount() const { return _core.SubscriberCount(); }

private:
    static void Delete(void* target) { delete static_cast<Handler*>(target); }
    // Shares ownership of the message, seen as T again.
    static Async::Task<void> Invoke(const void* target, const AsyncMessageBrokerCore::MessagePtr& message,
                                    const Async::CancellationToken& cancellation) {
        return (*static_cast<const Handler*>(target))(MessagePtr(message, static_cast<const T*>(message.get())),
                                                      cancellation);
    }

    AsyncMessageBrokerCore _core;
};

}  // namespace Platform::Bus
