/*
 * Checks the base classes of components that depend on a network session. Components are made in a
 * scene, configured, and constructed from a container that holds the run's state and the broker of
 * the ready event. Publishing that event with a runner tells the multiplayer components which
 * session they belong to, and their authority follows from the runner's role and their own mode.
 * The tests follow a component through double construction, disabling, removal, the end of a
 * session and the start of the next. A scene object's registration is checked in the same manner,
 * with a fake registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Gameplay/SceneNetworkObjectRegistrable.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/Gameplay/MultiplayerAwareComponent.h"
#include "game/multiplayer/api/Gameplay/MultiplayerUtilities.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/multiplayer/api/testing/FakeSceneNetworkObjectRegistry.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer {
namespace {

using Platform::Net::GameMode;

// What the base called on a component, kept beyond the component's removal.
struct CallCounts {
    int Constructs = 0;
    int Subscriptions = 0;
    int Unsubscriptions = 0;
};

class RecordingNetworkComponent final : public CompositeSubscriberNetworkComponent {
public:
    // Shared, so a test can keep a copy and still read the counts after the component is
    // destroyed.
    std::shared_ptr<CallCounts> Counts = std::make_shared<CallCounts>();

protected:
    void OnConstruct() override { ++Counts->Constructs; }
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override {
        ++Counts->Subscriptions;
        // No subscription is needed for the count. The base regards the component as subscribed
        // even with an empty list.
        return {};
    }
    void OnUnsubscribed() override { ++Counts->Unsubscriptions; }
};

// A component that acts only where its mode lets it, as an enemy spawner does.
class SpawnerLikeComponent final : public MultiplayerAwareComponent {
public:
    // Plain members are enough here, as the tests read them while the component is alive.
    int Constructed = 0;
    int MultiplayerConstructed = 0;
    int RunnerReady = 0;

protected:
    void ConstructImplementation() override { ++Constructed; }
    void ConstructMultiplayerImplementation() override { ++MultiplayerConstructed; }
    std::vector<Platform::Bus::Subscription> SubscribeToEventsImplementation() override { return {}; }
    void HandleNetworkRunnerReady() override { ++RunnerReady; }
};

// A scene on the session's stepped clock, and a container with the run's state and the
// ready event's broker.
class NetworkComponentTest : public ::testing::Test {
protected:
    NetworkComponentTest() {
        session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &session.Engine.Get().Scenes().LoadScene("World");
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, bus);
        builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        container = builder.Build();
    }
    // Runs before the members are destroyed, so the container is disposed while the session and
    // its scene still exist.
    ~NetworkComponentTest() override { container->Dispose(); }

    // Setup runs after the component is added and before it is constructed, because settings such
    // as networkMode must be in place when Construct uses them. The returned reference is good
    // until the component's object is destroyed.
    template <typename T>
    T& Make(const std::function<void(T&)>& setup = {}) {
        auto& object = scene->CreateGameObject(typeid(T).name());
        T& component = *object.AddComponent<T>();
        if (setup) setup(component);
        component.Construct(*container);
        return component;
    }
    // The tests check the effect right after this call, so they rely on the event being delivered
    // before Publish returns.
    void Ready(Platform::Net::NetworkRunner& runner) {
        container->Resolve<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>>()->Publish(
            NetworkRunnerReadyEventArgs(runner));
    }

    // Unless a test sets Multiplayer, the run counts as single player. Tests that need a session
    // set it before making a component.
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Platform::Di::Container> container;
    Platform::Net::Tests::NetSession session;
    Platform::Engine::Scene* scene = nullptr;
};

TEST_F(NetworkComponentTest, ASecondConstructionIsLoggedUnlessIgnoredAndKeepsTheFirst) {
    Platform::Testing::ScopedRecordingLogHandler log;
    auto& component = Make<RecordingNetworkComponent>();
    // Make has constructed the component once already, so this is the second time.
    component.Construct(*container);
    EXPECT_EQ(component.Counts->Constructs, 1);
    EXPECT_EQ(component.Counts->Subscriptions, 1);
    EXPECT_TRUE(component.Initialized());
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error, "Attempted to construct RecordingNetworkComponent twice."), 1u);

    auto& quiet = Make<RecordingNetworkComponent>([](auto& c) { c.ignoreDoubleInitialization = true; });
    quiet.Construct(*container);
    EXPECT_EQ(quiet.Counts->Constructs, 1);
    // Still the one error from the first component, so the ignored repetition logged nothing.
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error), 1u);
}

// Compares two lifetimes of a subscription. The plain component drops it when disabled and makes a
// new one when enabled, while the kept one holds the first until it is removed.
TEST_F(NetworkComponentTest, SubscriptionsFollowEnablingOrOnlyTheRemoval) {
    auto& plain = Make<RecordingNetworkComponent>();
    auto& kept = Make<RecordingNetworkComponent>([](auto& c) { c.unsubscribeOnRemovalOnly = true; });
    // Copied now, because the components and their own pointers are gone by the last two checks.
    const std::shared_ptr<CallCounts> plainCounts = plain.Counts;
    const std::shared_ptr<CallCounts> keptCounts = kept.Counts;

    plain.SetEnabled(false);
    kept.SetEnabled(false);
    EXPECT_FALSE(plain.Subscribed());
    EXPECT_EQ(plainCounts->Unsubscriptions, 1);
    EXPECT_TRUE(kept.Subscribed());
    EXPECT_EQ(keptCounts->Unsubscriptions, 0);

    plain.SetEnabled(true);
    kept.SetEnabled(true);
    // For the plain one, construction and re-enabling make 2. The kept one never let go, so it
    // stays at 1.
    EXPECT_EQ(plainCounts->Subscriptions, 2);
    EXPECT_EQ(keptCounts->Subscriptions, 1);

    // A removal: the disable before it unsubscribes the plain one, the removal the kept one.
    Platform::Engine::GameObject::DestroyImmediate(plain.GetGameObject());
    Platform::Engine::GameObject::DestroyImmediate(kept.GetGameObject());
    // The plain one counts the earlier disable and the removal, 1 + 1 = 2. The kept one counts the
    // removal alone.
    EXPECT_EQ(plainCounts->Unsubscriptions, 2);
    EXPECT_EQ(keptCounts->Unsubscriptions, 1);
}

// Tries four component modes against three kinds of peer, twelve pairs in all. Before the ready
// event none has authority. After it, a mode is authorized according to the role of the runner.
TEST_F(NetworkComponentTest, AuthorityFollowsTheModeAndThisPeersRole) {
    state->Multiplayer = true;
    auto& server = session.StartServer(4, GameMode::Server);
    auto& client = session.StartClient(server);
    auto& host = session.StartServer(4, GameMode::Host);
    struct Runner {
        const char* Name;
        Platform::Net::NetworkRunner* Value;
        // In the same order as the modes list below, since both are read with one index.
        NetworkRole Role;
        // Authorized for None, Client, Server and Both.
        std::vector<bool> Authorized;
    };
    // A host has the role Both and yet gives the same authority as a dedicated server: a component
    // for clients alone does not act there. Mode None acts on none of the three in multiplayer.
    const std::vector<Runner> runners = {
        {"dedicated server", server.Runner.get(), NetworkRole::Server, {false, false, true, true}},
        {"host", host.Runner.get(), NetworkRole::Both, {false, false, true, true}},
        {"client", client.Runner.get(), NetworkRole::Client, {false, true, false, true}},
    };
    const std::vector<NetworkMode> modes = {NetworkMode::None, NetworkMode::Client, NetworkMode::Server,
                                            NetworkMode::Both};
    for (const Runner& runner : runners) {
        SCOPED_TRACE(runner.Name);
        EXPECT_EQ(MultiplayerUtilities::GetRunnerNetworkRole(*runner.Value), runner.Role);
        std::vector<SpawnerLikeComponent*> components;
        // The components are made before the runner is announced, as they learn of it from the
        // event.
        for (NetworkMode mode : modes) {
            components.push_back(&Make<SpawnerLikeComponent>([mode](auto& c) { c.networkMode = mode; }));
            // An empty optional means that authority is not known yet, and IsAuthorized treats
            // that as no.
            EXPECT_FALSE(components.back()->HasAuthority().has_value());
            EXPECT_FALSE(components.back()->IsAuthorized());
            // The multiplayer construction does not wait for a runner or for authority, and it
            // happens for mode None too.
            EXPECT_EQ(components.back()->MultiplayerConstructed, 1);
        }
        Ready(*runner.Value);
        for (std::size_t i = 0; i < modes.size(); ++i) {
            SCOPED_TRACE(static_cast<int>(modes[i]));
            EXPECT_EQ(components[i]->IsAuthorized(), runner.Authorized[i]);
            EXPECT_EQ(components[i]->RunnerReady, 1);
            EXPECT_EQ(&components[i]->GetNetworkRunner(), runner.Value);
        }
        // Removed before the next runner is announced, so that event reaches only the components
        // made for it.
        for (SpawnerLikeComponent* component : components) {
            Platform::Engine::GameObject::DestroyImmediate(component->GetGameObject());
        }
    }
}

// The counterpart of mode None in multiplayer: without a session the same component has authority
// at once, with no ready event needed.
TEST_F(NetworkComponentTest, InSinglePlayerAComponentOfNoModeActsFromItsConstruction) {
    auto& component = Make<SpawnerLikeComponent>();
    // The optional holds a value here. The answer is known to be false, which differs from not
    // knowing.
    EXPECT_EQ(component.IsMultiplayer(), std::optional<bool>(false));
    EXPECT_EQ(component.HasAuthority(), std::optional<bool>(true));
    EXPECT_TRUE(component.IsAuthorized());
    EXPECT_EQ(component.Constructed, 1);
    EXPECT_EQ(component.MultiplayerConstructed, 0);
    // Nor does it hear of runners.
    auto& host = session.StartServer(4, GameMode::Host);
    Ready(*host.Runner);
    // The event was published and still not handled, as a single player component does not listen
    // for it.
    EXPECT_EQ(component.RunnerReady, 0);
}

TEST_F(NetworkComponentTest, AComponentIsUnauthorizedOnceItsSessionEndedUntilTheNextIsReady) {
    state->Multiplayer = true;
    auto& component = Make<SpawnerLikeComponent>([](auto& c) { c.networkMode = NetworkMode::Server; });
    Platform::Testing::ScopedRecordingLogHandler log;
    // Before any session, asking for the runner both throws and logs an error that names the
    // component.
    EXPECT_THROW(component.GetNetworkRunner(), Platform::Net::InvalidOperationException);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error, "NetworkRunner is not yet initialized in SpawnerLikeComponent."),
              1u);

    auto& first = session.StartServer(4, GameMode::Host);
    Ready(*first.Runner);
    // The component's mode is Server and the host's role is Both, which includes it.
    EXPECT_TRUE(component.IsAuthorized());

    first.Runner->Shutdown();
    EXPECT_FALSE(component.IsAuthorized());
    // Authority goes back to unknown, the state it had before the first session, and not to a
    // known false.
    EXPECT_FALSE(component.HasAuthority().has_value());
    // Written out instead of using EXPECT_THROW so that the message can be compared. The failure
    // after the call catches the case where nothing is thrown.
    try {
        component.GetNetworkRunner();
        ADD_FAILURE() << "a runner after its session ended";
    } catch (const Platform::Net::InvalidOperationException& exception) {
        EXPECT_STREQ(exception.what(), "NetworkRunner is not initialized.");
    }
    // The runner itself going changes nothing more.
    first.Runner.reset();
    session.Frames(2);
    EXPECT_FALSE(component.IsAuthorized());

    auto& second = session.StartServer(4, GameMode::Host);
    Ready(*second.Runner);
    EXPECT_TRUE(component.IsAuthorized());
    EXPECT_EQ(&component.GetNetworkRunner(), second.Runner.get());
    // One for each of the two sessions, so the component kept listening after the first had ended.
    EXPECT_EQ(component.RunnerReady, 2);
}

// A runner that was never started is neither server nor client. The lookup throws instead of
// choosing a role for it.
TEST_F(NetworkComponentTest, ARunnerInNoRoleHasNoNetworkRole) {
    Platform::Net::NetworkRunner idle;
    try {
        MultiplayerUtilities::GetRunnerNetworkRole(idle);
        ADD_FAILURE() << "a role for an idle runner";
    } catch (const std::logic_error& error) {
        // Checks two pieces of the message, so the text between them may vary.
        EXPECT_NE(std::string(error.what()).find("NetworkRole for runner NetworkRunner"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("is not implemented"), std::string::npos);
    }
}

TEST_F(NetworkComponentTest, ASceneObjectIsRegisteredWhenInjectedAndUnregisteredWhenItGoes) {
    auto registry = std::make_shared<Testing::FakeSceneNetworkObjectRegistry>();
    auto& object = scene->CreateGameObject("Door");
    auto& registrable = *object.AddComponent<SceneNetworkObjectRegistrable>();
    registrable.Construct(registry);
    // A second injection must not register the object again, as the single entry below shows.
    registrable.Construct(registry);
    ASSERT_EQ(registry->Registered.size(), 1u);
    EXPECT_EQ(&registry->Registered[0]->SceneObject(), &object);
    Platform::Engine::GameObject::DestroyImmediate(object);
    EXPECT_TRUE(registry->Registered.empty());
    // The call list shows more than the empty registry does: one registration and one removal, in
    // that order.
    EXPECT_EQ(registry->Calls, (std::vector<std::string>{"register Door", "unregister Door"}));
}

}  // namespace
}  // namespace Game::Multiplayer
