#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "Platform/Bus/AsyncMessageBroker.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/MessageBroker.h"
#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/Lifetime.h"

namespace Platform::Bus {

// Registers the bus options as an instance (resolvable as MessageBusOptions) and
// returns a copy for the registrations that follow.
MessageBusOptions RegisterMessageBus(Di::ContainerBuilder& builder);

namespace Detail {

// One broker class as the container sees it: how to make it and how to view it as its
// publisher and its subscriber interface. Plain function pointers, so that what each
// message type adds to a registration is a few casts, while the container's
// registration records are built once, in BusRegistration.cpp.
struct BrokerType {
    using Create = std::shared_ptr<void> (*)(AsyncPublishStrategy strategy);
    using Cast = std::shared_ptr<void> (*)(const std::shared_ptr<void>& broker);

    std::type_index Implementation;
    Create Make;
    std::type_index Publisher;
    Cast AsPublisher;
    std::type_index Subscriber;
    Cast AsSubscriber;
};

// The synchronous broker, then the asynchronous one with the options' strategy; both
// singletons.
void AddBrokers(Di::ContainerBuilder& builder, const MessageBusOptions& options, const BrokerType& sync,
                const BrokerType& async);

template <typename TBroker>
void DeleteBroker(void* broker) {
    delete static_cast<TBroker*>(broker);
}

template <typename TBroker>
std::shared_ptr<void> MakeBroker(AsyncPublishStrategy strategy) {
    if constexpr (std::is_constructible_v<TBroker, AsyncPublishStrategy>) {
        return std::shared_ptr<void>(static_cast<void*>(new TBroker(strategy)), &DeleteBroker<TBroker>);
    } else {
        (void)strategy;
        return std::shared_ptr<void>(static_cast<void*>(new TBroker()), &DeleteBroker<TBroker>);
    }
}

// Shares ownership with the broker, pointing at its TInterface part.
template <typename TBroker, typename TInterface>
std::shared_ptr<void> CastBroker(const std::shared_ptr<void>& broker) {
    TInterface* part = static_cast<TBroker*>(broker.get());
    return std::shared_ptr<void>(broker, static_cast<void*>(part));
}

template <typename TBroker, typename TPublisher, typename TSubscriber>
BrokerType BrokerTypeOf() {
    return BrokerType{typeid(TBroker),     &MakeBroker<TBroker>,
                      typeid(TPublisher),  &CastBroker<TBroker, TPublisher>,
                      typeid(TSubscriber), &CastBroker<TBroker, TSubscriber>};
}

}  // namespace Detail

// One synchronous broker of T (as IPublisher<T> and ISubscriber<T>) and one
// asynchronous broker of T (as IAsyncPublisher<T> and IAsyncSubscriber<T>) with the
// options' default strategy; both singletons. Messages of subclasses of T travel on
// these brokers.
template <typename T>
void RegisterMessageBroker(Di::ContainerBuilder& builder, const MessageBusOptions& options) {
    Detail::AddBrokers(builder, options, Detail::BrokerTypeOf<MessageBroker<T>, IPublisher<T>, ISubscriber<T>>(),
                       Detail::BrokerTypeOf<AsyncMessageBroker<T>, IAsyncPublisher<T>, IAsyncSubscriber<T>>());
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
