#pragma once

#include <memory>
#include <type_traits>

#include "Platform/Bus/AsyncMessageBroker.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/MessageBroker.h"
#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/Lifetime.h"

namespace Platform::Bus {

// Registers the bus options as an instance (resolvable as MessageBusOptions) and
// returns a copy for the registrations that follow.
inline MessageBusOptions RegisterMessageBus(Di::ContainerBuilder& builder) {
    auto options = std::make_shared<MessageBusOptions>();
    builder.RegisterInstance(options);
    return *options;
}

// One synchronous broker of T (as IPublisher<T> and ISubscriber<T>) and one
// asynchronous broker of T (as IAsyncPublisher<T> and IAsyncSubscriber<T>) with the
// options' default strategy; both singletons. Messages of subclasses of T travel on
// these brokers.
template <typename T>
void RegisterMessageBroker(Di::ContainerBuilder& builder, const MessageBusOptions& options) {
    using SyncBroker = MessageBroker<T>;
    using AsyncBroker = AsyncMessageBroker<T>;

    Di::Registration& sync = builder.Add<SyncBroker>(Di::Lifetime::Singleton, Di::ContainerBuilder::MakeFactory<SyncBroker>());
    Di::TypedRegistrationBuilder<SyncBroker>(sync).template As<IPublisher<T>>().template As<ISubscriber<T>>();

    const AsyncPublishStrategy strategy = options.DefaultAsyncPublishStrategy;
    Di::Registration& async = builder.Add<AsyncBroker>(Di::Lifetime::Singleton, [strategy](Di::IObjectResolver&) {
        return std::static_pointer_cast<void>(std::make_shared<AsyncBroker>(strategy));
    });
    Di::TypedRegistrationBuilder<AsyncBroker>(async).template As<IAsyncPublisher<T>>().template As<IAsyncSubscriber<T>>();
}

// THandler as the one singleton handler of the request type, resolvable as
// IAsyncRequestHandler<TRequest, TResponse>. The options are taken for symmetry with
// the broker registrations; a single handler has no publish strategy.
template <typename TRequest, typename TResponse, typename THandler>
void RegisterAsyncRequestHandler(Di::ContainerBuilder& builder, const MessageBusOptions& options) {
    static_assert(std::is_base_of_v<IAsyncRequestHandler<TRequest, TResponse>, THandler>,
                  "the handler must implement IAsyncRequestHandler<TRequest, TResponse>");
    (void)options;
    builder.Register<THandler>(Di::Lifetime::Singleton).template As<IAsyncRequestHandler<TRequest, TResponse>>();
}

}  // namespace Platform::Bus
