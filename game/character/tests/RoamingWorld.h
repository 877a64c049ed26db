/*
 * Builds a small playable world for character tests and records what the character's services
 * announce in it. The constructor makes the scene, the physics and the floor; a test then adds
 * blocks, builds the navigation mesh, builds the container and makes characters, in the order its
 * case needs. Events go out through the Publish methods and travel over the container's brokers to
 * the services under test, and the recorders subscribed in Build collect the answers. Time passes
 * when a test steps the engine. Build must come before anything is resolved or published, and
 * AddBlock before BuildNavMesh if the block is to shape the paths.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/PathfindingMovement.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Character/SpeedChange.h"
#include "Platform/Character/Testing/FakeCharacterAnimator.h"
#include "Platform/Character/Testing/FakeLookSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/character/api/BaseCharacterLocomotionHandler.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/CharacterReferences.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/api/IPlayerTowerBase.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/Cameras/ThirdPersonAutoNavigationMovementType.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/api/StatusEventArgs.h"

namespace Game::Character::Testing {

// The game's handler as a mode derives it.
class TestLocomotionHandler final : public BaseCharacterLocomotionHandler {
protected:
    void OnConstruct() override {}
};

// A tower base whose poses and interior flag the test sets.
class TestTowerBase final : public Platform::Engine::Component, public Game::Tower::IPlayerTowerBase {
public:
    // The default poses lie at x = 2 and x = 10, both on the navigation floor, which leaves room
    // for a wall between them.
    Game::Tower::TowerBasePose inside{{2, 0, 2}, Platform::Engine::Quaternion::Identity()};
    Game::Tower::TowerBasePose outside{{10, 0, 10}, Platform::Engine::Quaternion::Identity()};
    // True from the start, so a character counts as being inside the base unless the test says
    // otherwise.
    bool inInterior = true;

    // Returns the same pose as GetOutsideTowerPose, so a test cannot tell from a position which of
    // the two was used.
    Game::Tower::TowerBasePose GetOutsideTowerNPCPose() const override { return outside; }
    Game::Tower::TowerBasePose GetOutsideTowerPose() const override { return outside; }
    Game::Tower::TowerBasePose GetInTowerDefaultPose() const override { return inside; }
    bool IsInInteriorSensor() const override { return inInterior; }
    bool IsInExteriorSensor() const override { return false; }
    Platform::Engine::Quaternion GetTowerLookAtRotation() const override {
        return Platform::Engine::Quaternion::Identity();
    }
};

// The game state of a test.
class TestGameState final : public Game::Startup::GameLoadStateChangeEventArgs {
public:
    explicit TestGameState(Game::Startup::GameState state) : GameLoadStateChangeEventArgs(state) {}
};

// One player character as the game builds it: the navigation agent, the player input, the
// game's input handler, the locomotion with the default walk and the walk to a point, the
// path-following, move-towards and speed-change abilities, and its references.
struct RoamingCharacter {
    // Plain pointers into the scene's object, which owns what they point to. Copies of this struct
    // refer to the same character, and none may be used after the scene is gone.
    Platform::Engine::GameObject* Object = nullptr;
    Platform::Character::CharacterLocomotion* Locomotion = nullptr;
    TestLocomotionHandler* Handler = nullptr;
    Platform::Character::PathfindingMovement* Pathfinding = nullptr;
    Platform::Character::SpeedChange* Speed = nullptr;
    // The walk that was added first; tests compare it with the current movement type to see that
    // an automatic walk was undone.
    Platform::Character::MovementType* DefaultMovement = nullptr;

    Platform::Engine::Vector3 Position() const { return Object->GetTransform().GetPosition(); }
};

// A stepped engine with physics and navigation over a floor from (0, 0) to (20, 20) across
// x and z (top at y = 0), a container with the brokers the character's services talk on,
// the real settings hub (Roaming until set), and what each test registers itself. Every
// leaving-base state, ability use and status change is recorded.
class RoamingWorld : public ::testing::Test {
protected:
    using Configure = std::function<void(Platform::Di::ContainerBuilder&)>;

    RoamingWorld() {
        // The scene must be registered before it can be loaded, and its empty builder leaves it
        // without objects, so everything in it comes from the fixture or the test.
        _engine.Get().Scenes().RegisterScene("Scenes/Roaming.scene", [](Platform::Engine::Scene&) {});
        scene = &_engine.Get().Scenes().LoadScene("Scenes/Roaming.scene");
        _physics = std::make_unique<Platform::Physics::PhysicsWorld>();
        _navigation = std::make_unique<Platform::Navigation::NavigationWorld>();
        // The physical floor reaches 10 units beyond the navigation floor on every side. It stays
        // out of the mesh source because the quad below describes the walkable part.
        AddBlock({-10, -1, -10}, {30, 0, 30}, false);
        // Two triangles share the diagonal from (0, 0, 0) to (20, 0, 20). Their corners are
        // ordered so that the cross product of the edges points up, along +y.
        _source.Append({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}}, {0, 1, 2, 0, 2, 3}, 0);
    }
    // Ends the subscriptions while their brokers still exist, then disposes the container, and
    // does both before the scene's components go. The container is null in a test that never
    // called Build.
    ~RoamingWorld() override {
        _recorders.clear();
        if (container) container->Dispose();
    }

    // Registers the brokers and the settings, then lets the test add its own services, and
    // subscribes the recorders once the container exists. Call it once per test: a second call
    // would replace the container while the old recorders stay in the list.
    void Build(const Configure& configure = {}) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::PlayerLeavingBaseEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<AbilityUsedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<AbilityStartAttributeBlockedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::PlayerStatusChangeRequestEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::PlayerStatusChangedEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        // An empty std::function tests as false and is skipped here, since calling it would throw.
        if (configure) configure(builder);
        container = builder.Build();
        settings = container->Resolve<Game::Startup::IGameSettings>();
        // Subscribed before Build returns, so no state published by a test is missed. The handler
        // answers with a completed task and so never holds up a publisher that awaits its
        // subscribers.
        _recorders.push_back(
            Resolve<Platform::Bus::IAsyncSubscriber<Game::World::PlayerLeavingBaseEventArgs>>()->Subscribe(
                [this](std::shared_ptr<const Game::World::PlayerLeavingBaseEventArgs> args,
                       Platform::Async::CancellationToken) {
                    baseStates.push_back(args->State());
                    return Platform::Async::CompletedTask();
                }));
        _recorders.push_back(Resolve<Platform::Bus::ISubscriber<AbilityUsedEventArgs>>()->Subscribe(
            [this](const AbilityUsedEventArgs& args) { abilityUses.push_back(args.Used()); }));
        _recorders.push_back(
            Resolve<Platform::Bus::ISubscriber<Game::World::PlayerStatusChangedEventArgs>>()->Subscribe(
                [this](const Game::World::PlayerStatusChangedEventArgs& args) {
                    statusChanges.push_back(args.StatusEnabled());
                }));
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        // Needs the container, so Build must have run.
        return container->Resolve<T>();
    }
    // A component of the scene registered as the interface, owned by its object.
    template <class TInterface, class TComponent>
    static void RegisterComponent(Platform::Di::ContainerBuilder& builder, TComponent& component) {
        // Uses the aliasing constructor with an empty owner: the pointer leads to the component
        // but counts no references and deletes nothing. The component must therefore outlive its
        // use through the container.
        builder.RegisterInstance(std::shared_ptr<TInterface>(std::shared_ptr<void>(), &component));
    }

    // Takes two opposite corners, with low below high on each axis. The block from (6, 0, 0) to
    // (7, 3, 20) gets its centre at (6.5, 1.5, 10) and the size (1, 3, 20). With onNavMesh false
    // it is solid for physics but unknown to path finding.
    Platform::Physics::BoxCollider& AddBlock(Platform::Engine::Vector3 low, Platform::Engine::Vector3 high,
                                             bool onNavMesh = true) {
        Platform::Engine::GameObject& object = scene->CreateGameObject("Block");
        object.GetTransform().SetPosition((low + high) * 0.5f);
        auto* box = object.AddComponent<Platform::Physics::BoxCollider>();
        box->SetSize(high - low);
        if (onNavMesh) {
            // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order, so
            // corner n + 4 lies straight above corner n.
            const std::vector<Platform::Engine::Vector3> c = {
                {low.x, low.y, low.z},  {low.x, low.y, high.z},  {high.x, low.y, high.z},  {high.x, low.y, low.z},
                {low.x, high.y, low.z}, {low.x, high.y, high.z}, {high.x, high.y, high.z}, {high.x, high.y, low.z}};
            // Two triangles for each face: the top, low z, high z, low x and high x. The bottom
            // face is left out. The indices count from this block's own corner 0.
            _source.Append(
                c, {4, 5, 6, 4, 6, 7, 0, 4, 7, 0, 7, 3, 2, 6, 5, 2, 5, 1, 1, 5, 4, 1, 4, 0, 3, 7, 6, 3, 6, 2}, 0);
        }
        return *box;
    }
    // Uses the blocks added so far; later ones are not in the mesh. The assertion leaves just this
    // method on failure, so the calling test goes on with the failure recorded.
    void BuildNavMesh() {
        Platform::Navigation::NavMeshBuildResult built = Platform::Navigation::NavMesh::Build(_source);
        ASSERT_TRUE(built.Succeeded()) << built.Error;
        _navigation->SetNavMesh(std::move(built.Mesh));
    }

    // Assembles the character but neither injects it nor announces its spawn; the test does that
    // when its case calls for it. The default walk is added before the automatic one, and the
    // references come last, when the locomotion and its abilities are in place.
    RoamingCharacter MakeCharacter(Platform::Engine::Vector3 position) {
        RoamingCharacter c;
        c.Object = &scene->CreateGameObject("Character");
        c.Object->GetTransform().SetPosition(position);
        c.Object->AddComponent<Platform::Navigation::NavMeshAgent>();
        c.Object->AddComponent<Platform::Character::PlayerInput>();
        c.Handler = c.Object->AddComponent<TestLocomotionHandler>();
        c.Locomotion = c.Object->AddComponent<Platform::Character::CharacterLocomotion>();
        c.DefaultMovement = &c.Locomotion->AddMovementType<Platform::Character::ThirdPersonMovementType>();
        c.Pathfinding = &c.Locomotion->AddAbility<Platform::Character::PathfindingMovement>();
        c.Locomotion->AddAbility<Platform::Character::MoveTowards>();
        c.Speed = &c.Locomotion->AddAbility<Platform::Character::SpeedChange>();
        c.Locomotion->AddMovementType<Game::World::ThirdPersonAutoNavigationMovementType>();
        // The animator and the look source belong to the fixture and are shared by all characters
        // of a test.
        c.Locomotion->SetAnimator(&_animator);
        c.Locomotion->SetLookSource(&_look);
        c.Object->AddComponent<CharacterReferences>();
        return c;
    }
    // Steps until the character stands on the floor, for at most 100 frames, and returns false if
    // it never lands. A character without ground contact would fall during the test and blur its
    // positions.
    bool Settle(const RoamingCharacter& c) {
        return _engine.StepUntil([&c] { return c.Locomotion->IsGrounded(); }, 100);
    }

    // Both kinds of spawn go out on the same broker; the class of the event tells a listener
    // whether the object is a tower base or a player.
    void PublishSpawn(Platform::Engine::GameObject* object, bool local, Game::World::EntitySpawnEventType type,
                      bool towerBase = false) {
        auto publisher = Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
        if (towerBase) {
            publisher->Publish(Game::Tower::TowerBaseSpawnEventArgs(object, local, type));
        } else {
            publisher->Publish(Game::World::PlayerSpawnEventArgs(object, local, type));
        }
    }
    // Returns the publisher's task, which can stay open over many frames while handlers work. The
    // arguments are shared so that they live as long as those handlers need them.
    Platform::Async::Task<void> PublishGameState(Game::Startup::GameState state) {
        auto publisher = Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        return publisher->PublishAsync(std::make_shared<const TestGameState>(state),
                                       Platform::Async::CancellationToken());
    }
    // The frames of so many seconds.
    void StepSeconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 24.9999 gives 25
        // frames, where plain truncation would give 24.
        _engine.Steps(static_cast<int>(seconds / Platform::Testing::SteppedEngine::DefaultFrameSeconds + 0.5));
    }

    Platform::Testing::ScopedRecordingLogHandler log;  // outlives the engine's teardown
    // Declared before the engine and so destroyed after it, because the characters hold the
    // addresses of both fakes.
    Platform::Character::Testing::FakeCharacterAnimator _animator;
    Platform::Character::Testing::FakeLookSource _look;
    Platform::Testing::SteppedEngine _engine;
    Platform::Engine::Scene* scene = nullptr;
    std::unique_ptr<Platform::Physics::PhysicsWorld> _physics;
    std::unique_ptr<Platform::Navigation::NavigationWorld> _navigation;
    // Collects the floor and each block until BuildNavMesh turns them into a mesh.
    Platform::Navigation::NavMeshBuildSource _source;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Game::Startup::IGameSettings> settings;
    // In the order of arrival, repeats included.
    std::vector<Game::World::PlayerInBaseState> baseStates;
    std::vector<bool> abilityUses;
    std::vector<bool> statusChanges;

private:
    std::vector<Platform::Bus::Subscription> _recorders;
};

}  // namespace Game::Character::Testing
