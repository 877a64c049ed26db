/*
 * Puts the pet and food services into a scene, wires them to a container holding a message bus and
 * faked searches, and records what they announce. Start comes first: until then the container and
 * the pointers to the services are null. After it, a test drives the services either by publishing
 * a game state or runner message or by calling them directly, and then reads the fakes, the
 * services and the recorded events. The fakes are shared with the container, so the services and
 * the test work on the same objects.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshBuild.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/math/Random.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/pets/Spawning/PetFoodSpawnService.h"
#include "game/pets/Spawning/PetSpawnService.h"
#include "game/pets/Spawning/PetsModuleLifetimeScope.h"
#include "game/pets/api/PetEventArgs.h"
#include "game/pets/api/PetFood.h"
#include "game/pets/api/testing/FakeFeedablePet.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/testing/FakePositionEntitySpawner.h"
#include "game/world/api/testing/FakeWorldEntitySpawner.h"

namespace Game::Pets::Tests {

// A walkable floor of 20 x 20 at height 0 from the origin, for the pets and their food.
inline std::unique_ptr<Platform::Navigation::NavMesh> Floor() {
    Platform::Navigation::NavMeshBuildSource source;
    // Two triangles share the diagonal from corner 0 to corner 2 and together cover the square.
    // Both run in an order whose cross product points up: for 0, 1, 2 it is (0, 400, 0).
    source.Append({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}}, {0, 1, 2, 0, 2, 3},
                  Platform::Navigation::NavMeshAreas::Walkable);
    auto built = Platform::Navigation::NavMesh::Build(source);
    // An ASSERT would not compile here, since it returns without a value. A failed build is
    // therefore recorded and the function still returns.
    EXPECT_TRUE(built.Succeeded()) << built.Error;
    return std::move(built.Mesh);
}

// A pet kind of single player: an object named after the kind carrying a fake feedable pet,
// or (tamable = false) a plain wandering creature that is no tamable pet.
inline PetTemplate PetKind(const std::string& name, bool tamable = true) {
    // Name and flag are captured by value, because the builder runs after PetKind has returned and
    // may run many times.
    return {name, [name, tamable](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
                Platform::Engine::GameObject& pet = parent.GetGameObject().GetScene()->CreateGameObject(name, &parent);
                if (tamable) pet.AddComponent<Testing::FakeFeedablePet>();
                return pet;
            }};
}

// A plain function with the shape of a template builder, so Start can assign its address to the
// food service. The PetFood component is what events and returns refer to.
inline Platform::Engine::GameObject& FoodBowl(Platform::Engine::Transform& parent) {
    Platform::Engine::GameObject& food = parent.GetGameObject().GetScene()->CreateGameObject("Food", &parent);
    food.AddComponent<PetFood>();
    return food;
}

// Kind("Dog", true) pairs a local template named Dog with the network name "NetworkDog". A test
// that wants another network template overwrites that field afterwards, and the populated flag
// changes nothing but the populator's choice.
inline PetSpawnDescriptor Kind(const std::string& name, bool populated, bool tamable = true) {
    PetSpawnDescriptor descriptor(PetKind(name, tamable), "Network" + name);
    descriptor.UseInWorldPopulator = populated;
    return descriptor;
}

// One peer's pet module in the World scene on the stepped engine: the spawn and food
// services found by the module's scope, the terrain and near searches faked (they find
// FoundPlace unless told otherwise), and the spawn announcements it hears.
class SpawningWorld {
public:
    static constexpr Platform::Engine::Vector3 FoundPlace{4.0f, 0.0f, 6.0f};

    // The member initialisers have already made the fakes, so their answers can be set here,
    // before any service exists. The state starts short of ready, and nothing here announces it.
    explicit SpawningWorld(Platform::Testing::SteppedEngine& engine, std::string sceneName = "World")
        : _engine(engine), _sceneName(std::move(sceneName)) {
        terrain->answer = {true, FoundPlace};
        near->answer = {true, FoundPlace};
        state->State = Game::Startup::GameState::UpdateCheck;
    }
    // The handlers capture this object and hang on the container's bus, so they are released
    // before the container goes. The container is null if Start never ran.
    ~SpawningWorld() {
        subscriptions.Dispose();
        if (container) container->Dispose();
    }

    // Loads the scene with the services and builds the container the module's scope fills.
    // With several peers in one engine each peer's services are handed their own container
    // directly, since the scope finds the first of the loaded scenes.
    void Start(std::vector<PetSpawnDescriptor> kinds, bool throughScope = true) {
        config->Spawnables = std::move(kinds);
        auto& scenes = _engine.Get().Scenes();
        // The callback sets parent, spawner and food, which the rest of Start reads, so the scene
        // has to be loaded before the container is built and used.
        scenes.RegisterScene(_sceneName, [this](Platform::Engine::Scene& loaded) {
            Platform::Engine::GameObject& pets = loaded.CreateGameObject("Pets");
            parent = &pets.GetTransform();
            Platform::Engine::GameObject& services = loaded.CreateGameObject("PetServices");
            spawner = services.AddComponent<PetSpawnService>();
            spawner->petsParent = parent;
            spawner->snapToLayer = 1;
            spawner->exclusionLayerMask = 512;
            food = services.AddComponent<PetFoodSpawnService>();
            food->singlePlayerFoodTemplate = &FoodBowl;
            food->multiplayerFoodTemplate = "NetworkFood";
            food->SetRandom(random);
        });
        scene = &scenes.LoadScene(_sceneName);
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntityPreSpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Multiplayer::NetworkRunnerReadyEventArgs>(builder, bus);
        builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        builder.RegisterInstance(terrain).As<Game::World::IWorldEntitySpawner>();
        builder.RegisterInstance(near).As<Game::World::IPositionEntitySpawner>();
        PetsModuleLifetimeScope::Configure(builder, bus, config, nullptr);
        container = builder.Build();
        // Comparing the resolved services with the scene's components shows that the scope found
        // those very objects and made no second ones.
        if (throughScope) {
            // The module hands out the services: the container constructs them at first ask.
            EXPECT_EQ(container->Resolve<IPetSpawnService>().get(), spawner);
            EXPECT_EQ(container->Resolve<IPetFoodSpawnService>().get(), food);
        } else {
            spawner->Construct(*container);
            food->Construct(*container);
        }
        // Pets and food are announced through one broker of the base type, so the cast picks out
        // the food. One pet and one bowl give spawnEvents 2 and foodEvents 1. The event is copied
        // because the reference is only good during the call.
        subscriptions.Add(
            container->Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()->Subscribe(
                [this](const Game::World::EntitySpawnEventArgs& args) {
                    if (const auto* eaten = dynamic_cast<const PetFoodSpawnEventArgs*>(&args))
                        foodEvents.push_back(*eaten);
                    ++spawnEvents;
                }));
    }

    template <class TState, class... A>
    void ChangeState(A&&... args) {
        // The message is shared so that it outlives this call for handlers that are still running.
        auto message = std::make_shared<const TState>(std::forward<A>(args)...);
        // Set before publishing, so a handler that asks the state container sees the same state as
        // the message carries.
        state->State = message->GameState();
        auto publication =
            container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()
                ->PublishAsync(message, Platform::Async::CancellationToken::None());
        // Handlers may need engine steps to finish, so the engine is stepped until the publication
        // completes, within a limit. Work the handlers start without awaiting can still be running
        // afterwards, so tests wait for its effects themselves.
        _engine.StepUntil([&publication] { return publication.IsCompleted(); }, 20);
    }
    void GameReady() { ChangeState<Game::Startup::GameReadyEventArgs>("student-ada"); }
    void LeaveReady() { ChangeState<Game::Startup::GameJoiningGameWorldEventArgs>(); }
    // Published synchronously, with no engine step, unlike the state changes.
    void Ready(Platform::Net::NetworkRunner& runner) {
        container->Resolve<Platform::Bus::IPublisher<Game::Multiplayer::NetworkRunnerReadyEventArgs>>()->Publish(
            Game::Multiplayer::NetworkRunnerReadyEventArgs(runner));
    }

    // Names follow the order of SpawnedPets and duplicates stay: two dogs give Dog twice.
    std::vector<std::string> PetNames() {
        std::vector<std::string> names;
        for (Platform::Engine::GameObject* pet : spawner->SpawnedPets()) names.push_back(pet->GetName());
        return names;
    }

    std::shared_ptr<PetSpawnConfig> config = std::make_shared<PetSpawnConfig>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::World::Testing::FakeWorldEntitySpawner> terrain =
        std::make_shared<Game::World::Testing::FakeWorldEntitySpawner>();
    std::shared_ptr<Game::World::Testing::FakePositionEntitySpawner> near =
        std::make_shared<Game::World::Testing::FakePositionEntitySpawner>();
    // The fixed seed makes the food service's draws repeat from run to run.
    std::shared_ptr<Base::Math::Random> random = std::make_shared<Base::Math::Random>(11u);
    std::shared_ptr<Platform::Di::Container> container;
    // These four are borrowed from the loaded scene, which owns the objects; nothing here deletes
    // them.
    Platform::Engine::Scene* scene = nullptr;
    Platform::Engine::Transform* parent = nullptr;
    PetSpawnService* spawner = nullptr;
    PetFoodSpawnService* food = nullptr;
    std::vector<PetFoodSpawnEventArgs> foodEvents;
    int spawnEvents = 0;
    // Tests add their own handlers here too, so those end together with this object's.
    Platform::Bus::SubscriptionBag subscriptions;

private:
    // Held by reference, so the engine must outlive this object.
    Platform::Testing::SteppedEngine& _engine;
    std::string _sceneName;
};

}  // namespace Game::Pets::Tests
