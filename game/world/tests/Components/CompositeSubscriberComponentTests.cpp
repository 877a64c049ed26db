/*
 * Checks how a component that listens to bus messages takes its subscriptions, drops them and
 * takes them again as it is injected, disabled, enabled and removed. A container with a broker for
 * a small test message is built for the purpose, and injecting the component's object into it is
 * what constructs the component. Nothing can be subscribed before that, even if the component is
 * enabled. Results are read from counters kept outside the component and from the broker's own
 * subscriber count, so they remain readable after its removal. The last test follows an
 * asynchronous handler that is still waiting when its component or its publication ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/MessageBroker.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::World {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Ping {
    int Value = 0;
};

// What a subscriber did, kept outside it so that it survives the component's removal.
struct Calls {
    int Constructions = 0;
    int Subscriptions = 0;
    int Unsubscriptions = 0;
    // The values are kept in order of arrival, so a doubled subscription shows as a repeated
    // number.
    std::vector<int> Received;
};

// Resolves the broker in OnConstruct and subscribes one handler per bag.
class PingSubscriber final : public CompositeSubscriberComponent {
public:
    // Has to be set before the first callback, since these write through it without a check.
    Calls* calls = nullptr;

    // Lets a test see which container's resolver was kept after two injections.
    Platform::Di::IObjectResolver* ResolverInUse() const { return &Resolver(); }

protected:
    void OnConstruct() override {
        ++calls->Constructions;
        // Resolved once at construction; the later bags subscribe through the same pointer.
        _pings = Resolver().Resolve<Platform::Bus::ISubscriber<Ping>>();
    }
    // Called anew for each bag. The subscriptions are handed to the base class, which holds them
    // until it drops the bag.
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override {
        ++calls->Subscriptions;
        std::vector<Platform::Bus::Subscription> subscriptions;
        // The handler captures the list in Calls and not the component, so a delivery after the
        // removal would be recorded as an extra value and fail the test, without touching the
        // component.
        subscriptions.push_back(
            _pings->Subscribe([received = &calls->Received](const Ping& ping) { received->push_back(ping.Value); }));
        return subscriptions;
    }
    void OnUnsubscribed() override { ++calls->Unsubscriptions; }

private:
    std::shared_ptr<Platform::Bus::ISubscriber<Ping>> _pings;
};

// A root container with the brokers of Ping, as the root scope registers them.
struct Bus {
    Bus() {
        Platform::Di::ContainerBuilder builder;
        const auto options = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Ping>(builder, options);
        Container = builder.Build();
        Publisher = Container->Resolve<Platform::Bus::IPublisher<Ping>>();
        // The subscriber interface resolves to the broker itself; the cast reaches the subscriber
        // count, which the tests read through this pointer.
        Broker = std::dynamic_pointer_cast<Platform::Bus::MessageBroker<Ping>>(
            Container->Resolve<Platform::Bus::ISubscriber<Ping>>());
    }
    void Publish(int value) { Publisher->Publish(Ping{value}); }

    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Platform::Bus::IPublisher<Ping>> Publisher;
    std::shared_ptr<Platform::Bus::MessageBroker<Ping>> Broker;
};

// The defaults describe the ordinary case: an active object whose component unsubscribes when it
// is disabled.
struct SubscriberSetup {
    bool ObjectActive = true;
    bool UnsubscribeOnRemovalOnly = false;
};

// An engine on a stepped clock, the brokers, and one scene with one subscriber
// configured as scene data.
class SubscriberProgram {
public:
    SubscriberProgram() { bus = std::make_unique<Bus>(); }
    // The container goes while the engine still runs, as the root scope's does.
    ~SubscriberProgram() { bus.reset(); }

    // Loaded: the subscriber's callbacks have run.
    PingSubscriber& Load(SubscriberSetup setup = {}) {
        // The callback runs during the load below and fills _subscriber, so the pointer is set
        // before Load returns. The setup is captured by value and the counters through this.
        _engine.Get().Scenes().RegisterScene("Test/Subscribers.scene", [this, setup](Platform::Engine::Scene& scene) {
            auto& object = scene.CreateGameObject("Subscriber");
            _subscriber = object.AddComponent<PingSubscriber>();
            // Counters and flag are set before the object's active state is applied, because a
            // change of state can already call into the component.
            _subscriber->calls = &calls;
            _subscriber->unsubscribeOnRemovalOnly = setup.UnsubscribeOnRemovalOnly;
            object.SetActive(setup.ObjectActive);
        });
        _engine.Get().Scenes().LoadScene("Test/Subscribers.scene");
        return *_subscriber;
    }

    void Step() { _engine.Step(); }

    // Both outlive the engine, whose teardown still disables the subscriber.
    Calls calls;
    std::unique_ptr<Bus> bus;

private:
    Platform::Testing::SteppedEngine _engine;
    PingSubscriber* _subscriber = nullptr;
};

TEST(CompositeSubscriberComponent, AnInactiveComponentIsSubscribedAtConstructionUntilEnabledAndDisabledOnce) {
    SubscriberProgram program;
    PingSubscriber& subscriber = program.Load({.ObjectActive = false});
    // Injection reaches the inactive object too, and the component subscribes although it has
    // never been enabled.
    program.bus->Container->InjectGameObject(subscriber.GetGameObject());

    EXPECT_TRUE(subscriber.Initialized());
    EXPECT_TRUE(subscriber.Subscribed());
    program.bus->Publish(1);

    subscriber.GetGameObject().SetActive(true);  // enabled: already subscribed, nothing doubles
    program.bus->Publish(2);
    subscriber.GetGameObject().SetActive(false);
    program.bus->Publish(3);

    EXPECT_THAT(program.calls.Received, ElementsAre(1, 2));
    EXPECT_EQ(program.calls.Subscriptions, 1);
    EXPECT_EQ(program.calls.Unsubscriptions, 1);
    // Value 3 went unheard because the first disable dropped the bag, after which the broker has
    // nobody left.
    EXPECT_EQ(program.bus->Broker->SubscriberCount(), 0u);
}

TEST(CompositeSubscriberComponent, DisableAndEnableTakeAFreshBagWithoutDoublingAndUnsubscribeOncePerDisable) {
    struct Toggle {
        const char* Name;
        std::function<void(PingSubscriber&, bool)> SetOn;
    };
    // Switching the component and switching its whole object must have the same effect, so the
    // same cycles run for both.
    const Toggle toggles[] = {
        {"the component", [](PingSubscriber& s, bool on) { s.SetEnabled(on); }},
        {"its object", [](PingSubscriber& s, bool on) { s.GetGameObject().SetActive(on); }},
    };
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(toggle.Name);
        SubscriberProgram program;
        PingSubscriber& subscriber = program.Load();
        program.bus->Container->InjectGameObject(subscriber.GetGameObject());

        constexpr int Cycles = 3;
        // Each cycle starts subscribed: the bag is dropped, -1 is published to nobody, a fresh bag
        // is taken and the cycle's number arrives once. A bag that was kept would raise the
        // subscriber count to 2 and repeat the numbers.
        for (int cycle = 0; cycle < Cycles; ++cycle) {
            toggle.SetOn(subscriber, false);
            EXPECT_FALSE(subscriber.Subscribed());
            program.bus->Publish(-1);  // nobody listens while disabled
            toggle.SetOn(subscriber, true);
            EXPECT_EQ(program.bus->Broker->SubscriberCount(), 1u);
            program.bus->Publish(cycle);
        }

        EXPECT_THAT(program.calls.Received, ElementsAre(0, 1, 2)) << "each publish is received once";
        // One subscription from the injection and one for each of the three times it was enabled
        // again, 4 in all; the resolver was used for construction just once.
        EXPECT_EQ(program.calls.Subscriptions, 1 + Cycles);
        EXPECT_EQ(program.calls.Unsubscriptions, Cycles);
        EXPECT_EQ(program.calls.Constructions, 1);
    }
}

TEST(CompositeSubscriberComponent, WithUnsubscribeOnRemovalOnlyADisabledComponentKeepsReceivingUntilRemoved) {
    SubscriberProgram program;
    PingSubscriber& subscriber = program.Load({.UnsubscribeOnRemovalOnly = true});
    program.bus->Container->InjectGameObject(subscriber.GetGameObject());

    // Disabling leaves the bag in place under this flag, so 1 still arrives, and enabling again
    // must not add a second bag.
    subscriber.SetEnabled(false);
    program.bus->Publish(1);
    subscriber.SetEnabled(true);
    program.bus->Publish(2);
    EXPECT_THAT(program.calls.Received, ElementsAre(1, 2));
    EXPECT_EQ(program.calls.Subscriptions, 1);
    EXPECT_EQ(program.calls.Unsubscriptions, 0);

    // Now the bag is dropped, for the first and last time: the count of unsubscriptions goes from
    // 0 to 1.
    Platform::Engine::GameObject::DestroyComponent(subscriber);
    program.Step();  // removal happens at the end of the frame
    program.bus->Publish(3);

    EXPECT_THAT(program.calls.Received, ElementsAre(1, 2));
    EXPECT_EQ(program.calls.Unsubscriptions, 1);
    EXPECT_EQ(program.bus->Broker->SubscriberCount(), 0u);
}

TEST(CompositeSubscriberComponent, RemovingAnEnabledComponentDisposesItsBagOnceWithOrWithoutTheFlag) {
    // Without the flag, removing an enabled component also disables it, so there are two occasions
    // to drop the bag; with the flag there is one. The hook must run once in both cases.
    for (const bool removalOnly : {false, true}) {
        SCOPED_TRACE(removalOnly ? "unsubscribe on removal only" : "unsubscribe on disable");
        SubscriberProgram program;
        PingSubscriber& subscriber = program.Load({.UnsubscribeOnRemovalOnly = removalOnly});
        program.bus->Container->InjectGameObject(subscriber.GetGameObject());

        Platform::Engine::GameObject::DestroyComponent(subscriber);
        program.Step();
        program.bus->Publish(1);

        EXPECT_THAT(program.calls.Received, IsEmpty());
        EXPECT_EQ(program.calls.Unsubscriptions, 1);
        EXPECT_EQ(program.bus->Broker->SubscriberCount(), 0u);
    }
}

TEST(CompositeSubscriberComponent, AComponentDisabledBeforeItsConstructionGetsOneUnsubscribedCall) {
    SubscriberProgram program;
    PingSubscriber& subscriber = program.Load();
    // Not injected yet, so there is no bag to drop, but the hook is called all the same. Overrides
    // of it must cope with a component that was never constructed.
    subscriber.SetEnabled(false);
    subscriber.SetEnabled(true);  // enabling before construction cannot subscribe

    EXPECT_EQ(program.calls.Unsubscriptions, 1);
    EXPECT_EQ(program.calls.Subscriptions, 0);
    EXPECT_FALSE(subscriber.Initialized());

    // The component is enabled by now, and the injection makes up for the subscription that
    // enabling could not take.
    program.bus->Container->InjectGameObject(subscriber.GetGameObject());
    program.bus->Publish(1);
    EXPECT_THAT(program.calls.Received, ElementsAre(1));
    EXPECT_EQ(program.calls.Subscriptions, 1);
}

TEST(CompositeSubscriberComponent, ASecondConstructKeepsTheFirstResolver) {
    SubscriberProgram program;
    PingSubscriber& subscriber = program.Load();
    // A second container with a broker of its own, so it is plain to see through which of the two
    // a message came.
    Bus other;
    program.bus->Container->InjectGameObject(subscriber.GetGameObject());
    // The second injection is ignored: no new construction, no new bag, and the first resolver
    // stays in use.
    other.Container->InjectGameObject(subscriber.GetGameObject());

    other.Publish(1);
    program.bus->Publish(2);

    EXPECT_EQ(subscriber.ResolverInUse(), program.bus->Container.get());
    EXPECT_THAT(program.calls.Received, ElementsAre(2));
    EXPECT_EQ(program.calls.Constructions, 1);
    EXPECT_EQ(program.calls.Subscriptions, 1);
    EXPECT_EQ(other.Broker->SubscriberCount(), 0u);
}

// An asynchronous handler that waits a while and then writes into its component: a
// use after free had the component gone meanwhile.
class SlowPingSubscriber final : public CompositeSubscriberComponent {
public:
    // Must be longer than one step of the engine, so that the test finds the handler waiting, and
    // short enough to end within the ten steps that follow.
    static constexpr double WaitSeconds = 0.1;
    int* handled = nullptr;

protected:
    void OnConstruct() override { _pings = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Ping>>(); }
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override {
        std::vector<Platform::Bus::Subscription> subscriptions;
        // SubscribeAsync hands the handler a token that is cancelled with the component as well as
        // with the publication, which the cases below go through one by one.
        subscriptions.push_back(
            SubscribeAsync(*_pings, [this](std::shared_ptr<const Ping>, Platform::Async::CancellationToken token) {
                return Handle(this, std::move(token));
            }));
        return subscriptions;
    }

private:
    // Static, with the component as a parameter: parameters are copied into the coroutine's frame,
    // so nothing depends on the lambda that started it still being there after the wait.
    static Platform::Async::Task<void> Handle(SlowPingSubscriber* self, Platform::Async::CancellationToken token) {
        // When the token is cancelled the coroutine ends here, and the two writes after it do not
        // run.
        co_await Platform::Async::Delay(WaitSeconds, std::move(token));
        ++self->_handledHere;
        ++*self->handled;
    }

    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Ping>> _pings;
    int _handledHere = 0;
};

TEST(CompositeSubscriberComponent, AnAsyncHandlerEndsCancelledWithItsComponentOrItsPublication) {
    // One way to end the wait, and whether the publication should then count as cancelled.
    struct Case {
        const char* name;
        std::function<void(SlowPingSubscriber&, Platform::Async::CancellationTokenSource&)> act;
        bool cancelled;
    };
    const Case cases[] = {
        {"the component is destroyed",
         [](SlowPingSubscriber& subscriber, Platform::Async::CancellationTokenSource&) {
             Platform::Engine::GameObject::DestroyComponent(subscriber);
         },
         true},
        {"its object is destroyed at once",
         [](SlowPingSubscriber& subscriber, Platform::Async::CancellationTokenSource&) {
             // Takes effect within the call, while the case above waits for the end of the frame;
             // the handler has to be cancelled in both.
             Platform::Engine::GameObject::DestroyImmediate(subscriber.GetGameObject());
         },
         true},
        {"the publication is cancelled",
         [](SlowPingSubscriber&, Platform::Async::CancellationTokenSource& publication) { publication.Cancel(); },
         true},
        {"neither", [](SlowPingSubscriber&, Platform::Async::CancellationTokenSource&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int handled = 0;  // outlives the engine, whose teardown destroys the subscriber
        Platform::Testing::SteppedEngine engine;
        Bus bus;  // after the engine: the container goes first, as the root scope's does
        engine.Get().Scenes().RegisterScene("Test/Async.scene", [&handled](Platform::Engine::Scene& scene) {
            scene.CreateGameObject("Subscriber").AddComponent<SlowPingSubscriber>()->handled = &handled;
        });
        Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("Test/Async.scene");
        // The scene holds a single object, so the first root object is the subscriber's.
        auto& subscriber = *scene.GetRootGameObjects().front()->GetComponent<SlowPingSubscriber>();
        bus.Container->InjectGameObject(subscriber.GetGameObject());
        auto publisher = bus.Container->Resolve<Platform::Bus::IAsyncPublisher<Ping>>();
        Platform::Async::CancellationTokenSource publication;

        Platform::Async::Task<void> published = publisher->PublishAsync(Ping{1}, publication.Token());
        // One step is enough to show that the handler is under way and has not finished.
        engine.Step();
        ASSERT_FALSE(published.IsCompleted()) << "the handler waits";
        c.act(subscriber, publication);
        // Covers both the rest of the delay in the uncancelled case and the removal at the end of
        // the frame in the first one.
        engine.Steps(10);

        // A cancelled handler must still complete its publication; otherwise the publisher would
        // wait for ever.
        ASSERT_TRUE(published.IsCompleted());
        EXPECT_EQ(published.IsCanceled(), c.cancelled);
        // The counter rises only if the handler ran past its wait.
        EXPECT_EQ(handled, c.cancelled ? 0 : 1);
    }
}

}  // namespace
}  // namespace Game::World
