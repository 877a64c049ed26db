#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Bus/Subscription.h"

namespace Platform::Bus {

// Synchronous channel of one message type. A message of a subclass of T travels on
// T's broker; subscribers receive it as T and may look at its dynamic type.
template <typename T>
class IPublisher {
public:
    virtual ~IPublisher() = default;
    virtual void Publish(const T& message) = 0;
};

template <typename T>
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    [[nodiscard]] virtual Subscription Subscribe(std::function<void(const T&)> handler) = 0;
};

// Asynchronous channel: the message is shared so that it outlives every suspended
// subscriber. The list of subscribers is taken when the publish begins. A parallel
// PublishAsync completes when every subscriber has completed; when any failed, it
// fails with the first fault in subscription order (the first cancellation when none
// faulted), and the other faults are logged. A sequential one stops at the first
// failure and fails with it.
template <typename T>
class IAsyncPublisher {
public:
    using MessagePtr = std::shared_ptr<const T>;
    virtual ~IAsyncPublisher() = default;

    virtual Async::Task<void> PublishAsync(MessagePtr message, Async::CancellationToken cancellation) = 0;
    virtual Async::Task<void> PublishAsync(MessagePtr message, AsyncPublishStrategy strategy,
                                           Async::CancellationToken cancellation) = 0;
    // Fire and forget: every subscriber's fault is logged (cancellations are not).
    virtual void Publish(MessagePtr message, Async::CancellationToken cancellation) = 0;

    // Convenience: wraps a message of T or of a subclass, keeping its dynamic type.
    template <typename U>
    requires std::is_base_of_v<T, std::decay_t<U>> Async::Task<void> PublishAsync(
        U&& message, Async::CancellationToken cancellation = {}) {
        return PublishAsync(MessagePtr(std::make_shared<const std::decay_t<U>>(std::forward<U>(message))),
                            std::move(cancellation));
    }
};

template <typename T>
class IAsyncSubscriber {
public:
    using MessagePtr = std::shared_ptr<const T>;
    using Handler = std::function<Async::Task<void>(MessagePtr, Async::CancellationToken)>;
    virtual ~IAsyncSubscriber() = default;
    [[nodiscard]] virtual Subscription Subscribe(Handler handler) = 0;
};

// One handler per request type.
template <typename TRequest, typename TResponse>
class IAsyncRequestHandler {
public:
    virtual ~IAsyncRequestHandler() = default;
    virtual Async::Task<TResponse> InvokeAsync(TRequest request, Async::CancellationToken cancellation) = 0;
};

// Asks every handler of a request type; answers in handler order.
template <typename TRequest, typename TResponse>
class IAsyncRequestAllHandler {
public:
    virtual ~IAsyncRequestAllHandler() = default;
    virtual Async::Task<std::vector<TResponse>> InvokeAllAsync(TRequest request,
                                                               Async::CancellationToken cancellation) = 0;
    virtual Async::Task<std::vector<TResponse>> InvokeAllAsync(TRequest request, AsyncPublishStrategy strategy,
                                                               Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Bus
