/*
 * Checks that the bus registration functions leave a container that hands out working options,
 * brokers and request handlers. The tests share one order: RegisterMessageBus on a fresh builder
 * yields the options, further registrations take those options, and only then is the container
 * built and resolved from. Interfaces are resolved as shared pointers, so comparing two of them
 * tells whether the container gave out the same object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"

namespace Platform::Bus {
namespace {

using Async::CancellationToken;
using Async::Task;
using ::testing::ElementsAre;

struct Ping {
    int Value = 0;
};

struct Question {
    int Value = 0;
};

class Doubler final : public IAsyncRequestHandler<Question, int> {
public:
    // The task is already completed when it is returned, so a caller can read the result at once
    // without waiting.
    Task<int> InvokeAsync(Question request, CancellationToken) override { return Async::FromResult(request.Value * 2); }
};

TEST(BusRegistration, TheOptionsResolveAsTheObjectRegisteredAndTheCopyMatchesIt) {
    Di::ContainerBuilder builder;
    MessageBusOptions copy = RegisterMessageBus(builder);
    auto container = builder.Build();

    auto resolved = container->Resolve<MessageBusOptions>();
    // Fatal on failure, because the lines after it dereference the pointer.
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(resolved->DefaultAsyncPublishStrategy, AsyncPublishStrategy::Parallel);
    EXPECT_EQ(copy.DefaultAsyncPublishStrategy, resolved->DefaultAsyncPublishStrategy);
}

TEST(BusRegistration, OneBrokerPerKindServesBothItsPublisherAndItsSubscriber) {
    Di::ContainerBuilder builder;
    MessageBusOptions options = RegisterMessageBus(builder);
    RegisterMessageBroker<Ping>(builder, options);
    auto container = builder.Build();

    auto publisher = container->Resolve<IPublisher<Ping>>();
    auto subscriber = container->Resolve<ISubscriber<Ping>>();
    auto asyncPublisher = container->Resolve<IAsyncPublisher<Ping>>();
    auto asyncSubscriber = container->Resolve<IAsyncSubscriber<Ping>>();
    ASSERT_TRUE(publisher && subscriber && asyncPublisher && asyncSubscriber);
    // A second resolve must give the same pointer; a new broker per resolve would put publisher
    // and subscriber on different objects, and the message would reach nobody.
    EXPECT_EQ(publisher, container->Resolve<IPublisher<Ping>>());

    std::vector<std::string> seen;
    Subscription sync =
        subscriber->Subscribe([&](const Ping& p) { seen.push_back("sync " + std::to_string(p.Value)); });
    Subscription async = asyncSubscriber->Subscribe([&](IAsyncSubscriber<Ping>::MessagePtr p, CancellationToken) {
        seen.push_back("async " + std::to_string(p->Value));
        return Async::CompletedTask();
    });

    publisher->Publish(Ping{1});
    Task<void> publish = asyncPublisher->PublishAsync(Ping{2});

    // The only asynchronous handler returns a completed task, so the publish is finished as soon
    // as the call returns.
    EXPECT_TRUE(publish.IsCompletedSuccessfully());
    // The two kinds are separate channels.
    EXPECT_THAT(seen, ElementsAre("sync 1", "async 2"));
}

TEST(BusRegistration, TheAsynchronousBrokerTakesTheOptionsDefaultStrategy) {
    for (AsyncPublishStrategy strategy : {AsyncPublishStrategy::Parallel, AsyncPublishStrategy::Sequential}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        Di::ContainerBuilder builder;
        MessageBusOptions options = RegisterMessageBus(builder);
        // Changed on the local value between the two registrations. The first test shows that the
        // registered default is Parallel, so the Sequential round passes only if the broker takes
        // its strategy from the options passed to it.
        options.DefaultAsyncPublishStrategy = strategy;
        RegisterMessageBroker<Ping>(builder, options);
        auto container = builder.Build();

        auto broker = std::dynamic_pointer_cast<AsyncMessageBroker<Ping>>(container->Resolve<IAsyncPublisher<Ping>>());
        ASSERT_NE(broker, nullptr);
        EXPECT_EQ(broker->DefaultStrategy(), strategy);
    }
}

TEST(BusRegistration, ARequestHandlerResolvesAsTheOneSingletonHandlerOfItsRequest) {
    Di::ContainerBuilder builder;
    MessageBusOptions options = RegisterMessageBus(builder);
    RegisterAsyncRequestHandler<Question, int, Doubler>(builder, options);
    auto container = builder.Build();

    using Handler = IAsyncRequestHandler<Question, int>;
    auto handler = container->Resolve<Handler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler, container->Resolve<Handler>());
    EXPECT_NE(std::dynamic_pointer_cast<Doubler>(handler), nullptr);
    Task<int> answer = handler->InvokeAsync(Question{21}, CancellationToken());
    EXPECT_EQ(answer.GetResult(), 42);
}

}  // namespace
}  // namespace Platform::Bus
