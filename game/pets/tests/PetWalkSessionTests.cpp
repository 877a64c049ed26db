#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Ai/AISystem.h"
#include "Platform/Ai/DirectNavigationAgent.h"
#include "Platform/Ai/NavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshBuild.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "game/pets/Spawning/PetNetworkTransform.h"
#include "game/pets/Spawning/PetSpawnEventArgs.h"
#include "game/pets/tests/SpawningSession.h"

namespace Game::Pets::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

// A shared world whose pets walk: the server's agent on the floor's mesh, each client's copy
// carried by the pet's networked pose. The loopback network delays each message 20 ms.
class PetWalkSessionTest : public ::testing::Test {
protected:
    // How far behind the server's pet a client's copy may be: what the pet walks in the
    // network's delay, a tick on each side and the glide of one tick, with room to spare.
    static constexpr float LagSeconds = 0.15f;

    PetWalkSessionTest() {
        navigation = std::make_unique<Platform::Navigation::NavigationWorld>(
            Platform::Navigation::NavigationWorldOptions{.AutoUpdate = false});
        navigation->SetNavMesh(Floor());
        world.walking = true;
    }

    // The server's world becomes ready and populates: its pet, once every peer has it.
    GameObject& Populate() {
        for (auto& peer : world.Peers) peer->World->GameReady();
        EXPECT_TRUE(world.Session.Until([this] {
            const std::vector<std::uint32_t> pets = world.ServerObjects(NetworkDog);
            return !pets.empty() && world.Everywhere(pets.front());
        }));
        return *world.Server().World->spawner->SpawnedPets().at(0);
    }
    GameObject& CopyOn(SpawningSession::PetPeer& peer, const GameObject& pet) {
        GameObject* copy = peer.Instances->Find(SpawningSession::IdOf(pet));
        EXPECT_NE(copy, nullptr);
        return *copy;
    }
    GameObject& Marker(Vector3 at) {
        GameObject& marker = world.Server().World->scene->CreateGameObject("Marker");
        marker.GetTransform().SetPosition(at);
        return marker;
    }

    // Made once the session's engine is, and gone after the session's pets.
    std::unique_ptr<Platform::Navigation::NavigationWorld> navigation;
    // Where a joining peer's pets stood as their spawns were announced there.
    std::vector<Vector3> announcedAt;
    SpawningSession world;
};

// The server's agent walks the pet to a target; each client's copy follows its pose a
// bounded distance behind, ends where the server's pet stands, and goes when the pet is
// despawned.
TEST_F(PetWalkSessionTest, AClientsCopyFollowsTheServersWalkingPet) {
    world.Start({Kind("Dog", true)}, 2);
    GameObject& pet = Populate();
    auto* walker = pet.GetComponent<Platform::Ai::AISystem>();
    ASSERT_NE(walker, nullptr);
    const auto* agent = pet.GetComponent<Platform::Ai::NavigationAgent>();
    ASSERT_NE(agent, nullptr);
    const Vector3 start = pet.GetTransform().GetPosition();
    GameObject& target = Marker({16, 0, 15});
    walker->SetFollowTarget(&target.GetTransform());

    const float bound = agent->Speed * LagSeconds;
    float widest = 0.0f;
    int frames = 0;
    for (; frames < 600; ++frames) {
        world.Session.Frames(1);
        for (std::size_t i = 0; i < world.Peers.size() - 1; ++i) {
            const Vector3 copy = CopyOn(world.Client(i), pet).GetTransform().GetPosition();
            widest = std::max(widest, Vector3::Distance(copy, pet.GetTransform().GetPosition()));
        }
        if (Vector3::Distance(pet.GetTransform().GetPosition(), target.GetTransform().GetPosition()) <=
            walker->FollowingStoppingDistance + 0.1f) {
            break;
        }
    }
    ASSERT_LT(frames, 600) << "the server's pet never reached its target";
    EXPECT_GT(Vector3::Distance(start, pet.GetTransform().GetPosition()), 10.0f);
    EXPECT_LE(widest, bound);
    // At rest the copies stand where the server's pet does.
    world.Session.Frames(30);
    for (std::size_t i = 0; i < world.Peers.size() - 1; ++i) {
        const GameObject& copy = CopyOn(world.Client(i), pet);
        EXPECT_LT(Vector3::Distance(copy.GetTransform().GetPosition(), pet.GetTransform().GetPosition()), 1e-4f);
        EXPECT_LT(
            Platform::Engine::Quaternion::Angle(copy.GetTransform().GetRotation(), pet.GetTransform().GetRotation()),
            0.01f);
    }

    const std::uint32_t id = SpawningSession::IdOf(pet);
    world.Server().World->spawner->DespawnPet(&pet);
    EXPECT_TRUE(world.Session.Until([&] { return world.Nowhere(id); }));
    world.Session.Frames(5);
}

// A client's agent never walks its copy: it measures the straight way from where the
// server's pose puts the copy to where its own follow sends it, while the copy stays with
// the server's pet.
TEST_F(PetWalkSessionTest, AClientsAgentMeasuresTheStraightWayFromTheNetworkedPose) {
    world.Start({Kind("Dog", true)});
    GameObject& pet = Populate();
    GameObject& copy = CopyOn(world.Client(), pet);
    auto* clientAgent = copy.GetComponent<Platform::Ai::DirectNavigationAgent>();
    auto* clientWalker = copy.GetComponent<Platform::Ai::AISystem>();
    ASSERT_NE(clientAgent, nullptr);
    ASSERT_NE(clientWalker, nullptr);
    GameObject& clientTarget = world.Client().World->scene->CreateGameObject("ClientTarget");
    clientTarget.GetTransform().SetPosition({18, 0, 2});
    clientWalker->SetFollowTarget(&clientTarget.GetTransform());
    // The server's pet walks elsewhere.
    pet.GetComponent<Platform::Ai::AISystem>()->SetFollowTarget(&Marker({2, 0, 18}).GetTransform());

    // Until the server's pet stands still at its target, and a little longer.
    int measured = 0;
    int resting = 0;
    Vector3 last = pet.GetTransform().GetPosition();
    for (int frame = 0; frame < 600 && resting < 30; ++frame) {
        world.Session.Frames(1);
        resting = pet.GetTransform().GetPosition() == last ? resting + 1 : 0;
        last = pet.GetTransform().GetPosition();
        const std::optional<Vector3> destination = clientAgent->Destination();
        if (!destination) continue;
        ++measured;
        EXPECT_NEAR(clientAgent->RemainingDistance(),
                    Vector3::Distance(copy.GetTransform().GetPosition(), *destination), 1e-4f);
    }
    ASSERT_EQ(resting, 30) << "the server's pet never came to rest";
    EXPECT_GT(measured, 0) << "the client's follow set no destination";
    EXPECT_LT(Vector3::Distance(copy.GetTransform().GetPosition(), pet.GetTransform().GetPosition()), 1e-4f);
    // The copy went the server's way, not towards the client's target.
    EXPECT_GT(copy.GetTransform().GetPosition().z, SpawningWorld::FoundPlace.z + 5.0f);
}

// A player joining after the pet walked gets it where it stands, from its spawn on: the
// spawn's announcement already finds the copy there, not at the place it first spawned.
TEST_F(PetWalkSessionTest, ALateJoinerGetsThePetWhereItStands) {
    world.Start({Kind("Dog", true)});
    GameObject& pet = Populate();
    pet.GetComponent<Platform::Ai::AISystem>()->SetFollowTarget(&Marker({16, 0, 15}).GetTransform());
    ASSERT_TRUE(world.Session.Until(
        [&] { return Vector3::Distance(pet.GetTransform().GetPosition(), SpawningWorld::FoundPlace) > 8.0f; }));
    // It then stands: no target, and no wander for the rest of the test.
    auto* walker = pet.GetComponent<Platform::Ai::AISystem>();
    walker->WanderPauseSeconds = 1000.0f;
    walker->SetFollowTarget(nullptr);
    walker->ResetAI();
    world.Session.Frames(10);

    SpawningSession::PetPeer& late = world.Join([this](SpawningWorld& joining) {
        joining.subscriptions.Add(
            joining.container->Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()->Subscribe(
                [this](const Game::World::EntitySpawnEventArgs& args) {
                    const auto* spawned = dynamic_cast<const PetSpawnEventArgs*>(&args);
                    if (spawned && spawned->SpawnEventType() == Game::World::EntitySpawnEventType::Spawned) {
                        announcedAt.push_back(spawned->SceneObject()->GetTransform().GetPosition());
                    }
                }));
    });
    ASSERT_TRUE(world.Session.Until([&] { return late.Instances->Find(SpawningSession::IdOf(pet)) != nullptr; }));
    ASSERT_EQ(announcedAt.size(), 1u);
    const auto* networked = CopyOn(late, pet).GetComponent<PetNetworkTransform>();
    ASSERT_NE(networked, nullptr);
    ASSERT_NE(networked->Bound(), nullptr);
    EXPECT_LT(Vector3::Distance(announcedAt[0], networked->Bound()->Pose().Position), 1e-4f);
    EXPECT_GT(Vector3::Distance(announcedAt[0], SpawningWorld::FoundPlace), 8.0f);
    world.Session.Frames(5);
    EXPECT_LT(Vector3::Distance(CopyOn(late, pet).GetTransform().GetPosition(), pet.GetTransform().GetPosition()),
              1e-4f);
}

}  // namespace
}  // namespace Game::Pets::Tests
