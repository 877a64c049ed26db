/*
 * Checks how the single-player controller announces its tower base and decides who owns it. The
 * fixture puts the controller beside a fake base on one object, injects that object from a
 * container and records the spawn and ready messages as text in one list. A test signs a student
 * in by changing the shared state, steps the engine so that the controller can notice, and
 * compares the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/multiplayer/SinglePlayer/TowerBaseSinglePlayerController.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/api/testing/FakePlayerTowerBase.h"

namespace Game::Multiplayer {
namespace {

using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventType;

// The fake base's answers on the base's object, where the controller looks for them.
class TowerBaseOnObject final : public Platform::Engine::Component, public Game::Tower::IPlayerTowerBase {
public:
    // Left at its defaults: the tests check which base is announced, not the poses it answers
    // with.
    Game::Tower::Testing::FakePlayerTowerBase fake;
    Game::Tower::TowerBasePose GetOutsideTowerNPCPose() const override { return fake.GetOutsideTowerNPCPose(); }
    Game::Tower::TowerBasePose GetOutsideTowerPose() const override { return fake.GetOutsideTowerPose(); }
    Game::Tower::TowerBasePose GetInTowerDefaultPose() const override { return fake.GetInTowerDefaultPose(); }
    bool IsInInteriorSensor() const override { return fake.IsInInteriorSensor(); }
    bool IsInExteriorSensor() const override { return fake.IsInExteriorSensor(); }
    Platform::Engine::Quaternion GetTowerLookAtRotation() const override { return fake.GetTowerLookAtRotation(); }
};

// A base object with the controller in a scene on the stepped clock; what it announces is
// recorded as text.
class TowerBaseSinglePlayerControllerTest : public ::testing::Test {
protected:
    // The subscriptions are in place before the controller exists, so an early announcement would
    // be recorded too. Both components are on the object before it is injected, since the
    // controller looks for the base there.
    TowerBaseSinglePlayerControllerTest() {
        engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("World");
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerBaseReadyEventArgs>(builder, bus);
        builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        container = builder.Build();
        subscriptions.push_back(container->Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>()->Subscribe(
            [this](const EntitySpawnEventArgs& args) {
                // One string covers several checks: "spawned base" means the right event, a tower
                // base and this very object. Another kind of entity loses " base", and another
                // object adds " ?".
                const bool spawned = args.SpawnEventType() == EntitySpawnEventType::Spawned;
                messages.push_back(std::string(spawned ? "spawned" : "despawned") +
                                   (Game::World::EntitySpawnEventArgsExtensions::IsTowerBase(args) ? " base" : "") +
                                   (args.SceneObject() == base ? "" : " ?"));
            }));
        subscriptions.push_back(
            container->Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerBaseReadyEventArgs>>()->Subscribe(
                [this](const Game::Tower::TowerBaseReadyEventArgs& args) {
                    // All three have to hold: the same object, the same base component and the
                    // local player. Otherwise the entry reads "ready student-1 ?" and the
                    // comparison fails.
                    const bool ours =
                        args.TowerBase() == base && args.PlayerTowerBase() == towerBase && args.IsLocalPlayer();
                    messages.push_back("ready " + args.StudentId() + (ours ? "" : " ?"));
                }));
        base = &scene->CreateGameObject("PlayerTowerBase");
        towerBase = base->AddComponent<TowerBaseOnObject>();
        controller = base->AddComponent<TowerBaseSinglePlayerController>();
        container->InjectGameObject(*base);
    }
    // The handlers write to the message list, which is destroyed before the engine. Clearing them
    // first keeps a base that dies with the engine from reaching that list.
    ~TowerBaseSinglePlayerControllerTest() override {
        subscriptions.clear();
        container->Dispose();
    }
    // Puts a new student object in the state and publishes nothing, so the controller can learn of
    // it only by reading the state.
    void SignIn(std::string studentId) {
        state->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        state->Student->StudentId = std::move(studentId);
    }

    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Platform::Di::Container> container;
    std::vector<Platform::Bus::Subscription> subscriptions;
    Platform::Engine::GameObject* base = nullptr;
    TowerBaseOnObject* towerBase = nullptr;
    TowerBaseSinglePlayerController* controller = nullptr;
    std::vector<std::string> messages;
};

TEST_F(TowerBaseSinglePlayerControllerTest, AnnouncesTheBaseOnceTheStudentIsKnownAndItsDespawnAtDestruction) {
    // First no student at all, then an id of blanks only: neither counts as known, so nothing is
    // announced, not even the spawn.
    engine.Steps(3);
    SignIn("  ");
    engine.Steps(3);
    EXPECT_TRUE(messages.empty());
    SignIn("student-1");
    engine.Steps(3);
    EXPECT_EQ(messages, (std::vector<std::string>{"spawned base", "ready student-1"}));
    // The announcement is made once: a later change of student adds no second spawn or ready
    // message.
    SignIn("student-2");
    engine.Steps(3);
    EXPECT_EQ(messages, (std::vector<std::string>{"spawned base", "ready student-1"}));
    Platform::Engine::GameObject::Destroy(*base);
    // Gives the destruction a frame to run before its message is checked.
    engine.Step();
    EXPECT_EQ(messages.back(), "despawned base");
}

TEST_F(TowerBaseSinglePlayerControllerTest, OwnsTheBaseOnlyForTheCurrentStudent) {
    // With nobody signed in an empty id must not match the missing one.
    EXPECT_FALSE(controller->IsTowerOwner(""));
    SignIn("student-1");
    EXPECT_TRUE(controller->IsTowerOwner("student-1"));
    // Ids are compared with regard to case. No frame runs between the changes, so each answer has
    // to come from the state at the time of the call.
    EXPECT_FALSE(controller->IsTowerOwner("Student-1"));
    EXPECT_FALSE(controller->IsTowerOwner("student-2"));
    state->Student = nullptr;
    EXPECT_FALSE(controller->IsTowerOwner("student-1"));
}

}  // namespace
}  // namespace Game::Multiplayer
