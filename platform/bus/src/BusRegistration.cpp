/*
 * Puts the bus options and the brokers into the container. Each BrokerType supplies the function
 * pointers for one singleton registration that is resolvable through two interfaces.
 */
#include "Platform/Bus/BusRegistration.h"

#include <utility>

namespace Platform::Bus {

MessageBusOptions RegisterMessageBus(Di::ContainerBuilder& builder) {
    auto options = std::make_shared<MessageBusOptions>();
    builder.RegisterInstance(options);
    return *options;
}

namespace Detail {
namespace {

void AddBroker(Di::ContainerBuilder& builder, AsyncPublishStrategy strategy, const BrokerType& type) {
    Di::Registration registration;
    registration.ImplementationType = type.Implementation;
    registration.Lifetime = Di::Lifetime::Singleton;
    // The strategy is copied into the factory, which therefore never refers back to the options
    // object.
    registration.Create = [make = type.Make, strategy](Di::IObjectResolver&) { return make(strategy); };
    registration.As.emplace_back(type.Publisher, type.AsPublisher);
    registration.As.emplace_back(type.Subscriber, type.AsSubscriber);
    builder.AddRegistration(std::move(registration));
}

}  // namespace

void AddBrokers(Di::ContainerBuilder& builder, const MessageBusOptions& options, const BrokerType& sync,
                const BrokerType& async) {
    // MakeBroker ignores the strategy here, since MessageBroker has no constructor that takes one.
    AddBroker(builder, options.DefaultAsyncPublishStrategy, sync);
    AddBroker(builder, options.DefaultAsyncPublishStrategy, async);
}

}  // namespace Detail
}  // namespace Platform::Bus
