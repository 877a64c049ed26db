/*
 * Spawns a networked pet on a server and a client in one process and checks that the client reads
 * the pet's place from the server, not from its own transform. Both peers keep their game objects
 * in one scene, but each has its own container and object provider. A spawn on the server makes
 * each provider build a pet, whose follow point gives the anchored position and whose element
 * tests the interaction distance. A separate table test checks the anchor offsets without any
 * session.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Physics/Colliders.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/multiplayer/Gameplay/NetworkFollowable3DEntityBy2D.h"
#include "game/multiplayer/Gameplay/NetworkInteractableWorldElement.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/world/api/testing/FakeInteractableWorldElementsFactory.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer {
namespace {

using Game::Hud::ColliderAnchor;
using Platform::Engine::Vector3;
using Platform::Net::GameMode;
using Platform::Net::NetworkObject;

constexpr const char* PetType = "Pet";

// One peer's world: the provider that makes a pet as its template does: a box collider 2
// units wide and 3 high standing on the object's position, the follow point, the element.
class PetWorld final : public Platform::Net::INetworkObjectProvider {
public:
    // Gives this peer its own services, so the elements made for a client's pet are counted apart
    // from the server's.
    explicit PetWorld(Platform::Engine::Scene& scene) : _scene(&scene) {
        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(Factory).As<Game::World::IInteractableWorldElementsFactory>();
        builder.RegisterInstance(std::make_shared<Game::Character::Testing::FakeRoamingPlayer>())
            .As<Game::Character::IRoamingPlayer>();
        Container = builder.Build();
    }
    ~PetWorld() override { Container->Dispose(); }

    // The components are added and wired first, then injected, then bound, so they have their
    // collider and services by the time the network object is attached.
    Platform::Net::NetworkObjectAcquireResult AcquireInstance(Platform::Net::NetworkRunner&,
                                                              NetworkObject& object) override {
        Platform::Engine::GameObject& made = _scene->CreateGameObject(object.TypeName());
        auto* link = made.AddComponent<NetworkObjectComponent>();
        auto* box = made.AddComponent<Platform::Physics::BoxCollider>();
        box->SetSize({2, 3, 2});
        // A center at half the height of 3 puts the box's floor at 0 and its top at 3.
        box->SetCenter({0, 1.5f, 0});
        auto* follow = made.AddComponent<NetworkFollowable3DEntityBy2D>();
        follow->followCollider = box;
        made.AddComponent<NetworkEntityPositionDebugger>();
        made.AddComponent<NetworkInteractableWorldElement>();
        Container->InjectGameObject(made);
        link->Bind(object);
        Made.push_back(&made);
        return Platform::Net::NetworkObjectAcquireResult::Success;
    }
    // The game object is left in place on despawn, so the test can still read its follow point
    // afterwards and the pointers in Made stay usable.
    void ReleaseInstance(Platform::Net::NetworkRunner&, NetworkObject&) override {}

    std::shared_ptr<Game::World::Testing::FakeInteractableWorldElementsFactory> Factory =
        std::make_shared<Game::World::Testing::FakeInteractableWorldElementsFactory>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::vector<Platform::Engine::GameObject*> Made;

private:
    Platform::Engine::Scene* _scene;
};

class NetworkWorldElementTest : public ::testing::Test {
protected:
    NetworkWorldElementTest() {
        session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &session.Engine.Get().Scenes().LoadScene("World");
        // The worlds come before the peers because each runner is handed a raw pointer to its
        // world; the server comes before the client because the client connects to it.
        serverWorld = std::make_unique<PetWorld>(*scene);
        clientWorld = std::make_unique<PetWorld>(*scene);
        server = &session.StartServer(4, GameMode::Server, Setup(*serverWorld));
        client = &session.StartClient(*server, Setup(*clientWorld));
    }
    // Members are destroyed in reverse order, so the worlds would go before the session. Clearing
    // the peers here ends the runners while the worlds they point to still exist.
    ~NetworkWorldElementTest() override { session.Peers.clear(); }

    static std::function<void(Platform::Net::NetworkRunner&)> Setup(PetWorld& world) {
        return [&world](Platform::Net::NetworkRunner& runner) {
            runner.RegisterObjectType({PetType, NetworkFollowable3DEntityBy2D::NetworkProperties(), {}});
            runner.SetObjectProvider(&world);
        };
    }
    // Needs an object built by AcquireInstance, as the component is dereferenced without a null
    // check.
    static NetworkFollowable3DEntityBy2D& FollowOf(Platform::Engine::GameObject& pet) {
        return *pet.GetComponent<NetworkFollowable3DEntityBy2D>();
    }

    Platform::Net::Tests::NetSession session;
    Platform::Engine::Scene* scene = nullptr;
    std::unique_ptr<PetWorld> serverWorld, clientWorld;
    Platform::Net::Tests::Peer* server = nullptr;
    Platform::Net::Tests::Peer* client = nullptr;
};

TEST_F(NetworkWorldElementTest, AClientFollowsAndMeasuresFromTheServersPositionOnceSpawned) {
    // Before any spawn, a follow point and an element of a client's pet are at the origin
    // and out of range.
    Platform::Engine::GameObject& unspawned = scene->CreateGameObject("Unspawned");
    // Away from the origin on purpose: the follow point must answer zero rather than its
    // transform, and the element must refuse even the spot it stands on.
    unspawned.GetTransform().SetPosition({7, 0, 7});
    auto& lone = *unspawned.AddComponent<NetworkFollowable3DEntityBy2D>();
    auto& loneElement = *unspawned.AddComponent<NetworkInteractableWorldElement>();
    EXPECT_EQ(lone.GetPosition(), Vector3::Zero());
    EXPECT_FALSE(loneElement.IsWithinInteractionDistance({7, 0, 7}));

    auto spawn = server->Runner->Spawn(PetType);
    // The spawn can complete on the server before the client has its pet, so the wait covers both
    // before Made[0] is read.
    ASSERT_TRUE(session.Until([&] { return spawn.IsCompleted() && clientWorld->Made.size() == 1; }));
    Platform::Engine::GameObject& onServer = *serverWorld->Made[0];
    Platform::Engine::GameObject& onClient = *clientWorld->Made[0];
    onServer.GetTransform().SetPosition({10, 0, 20});
    // The client's own transform says otherwise: only the server's position counts.
    onClient.GetTransform().SetPosition({-300, 0, 0});
    session.Frames(10);
    EXPECT_EQ(FollowOf(onClient).ServerPosition(), (Vector3{10, 0, 20}));
    // The default anchor, Top, with a collider 3 high: 3 units above the server's position.
    EXPECT_EQ(FollowOf(onClient).GetPosition(), (Vector3{10, 3, 20}));
    EXPECT_EQ(clientWorld->Factory->Elements.size(), 1u);

    // The element at the origin with an interaction distance of 10.
    onServer.GetTransform().SetPosition({0, 0, 0});
    session.Frames(10);
    const auto& element = *onClient.GetComponent<NetworkInteractableWorldElement>();
    // The point (5, 0, -5) is about 7.07 units away and passes, while 5.1 units along x fails. The
    // reach is thus measured per axis, half of 10 each way, with the edge at 5 included.
    EXPECT_TRUE(element.IsWithinInteractionDistance({5, 0, -5}));
    EXPECT_FALSE(element.IsWithinInteractionDistance({5.1f, 0, 0}));

    // Despawned, it follows the origin again.
    server->Runner->Despawn(*spawn.GetResult());
    session.Frames(10);
    EXPECT_FALSE(FollowOf(onClient).IsSpawned());
    EXPECT_EQ(FollowOf(onClient).GetPosition(), Vector3::Zero());
}

TEST(NetworkFollowable3DEntityBy2DTest, EachAnchorSitsOnTheBoxStandingOnThePosition) {
    // Half sizes of a box 2 wide, 3 high and 1 deep.
    const Vector3 e{1, 1.5f, 0.5f};
    // Offsets run from the middle of the box's floor, so the height is 0, e.y or twice e.y:
    // TopRight is {1, 1.5 + 1.5, 0}. MiddleFront alone leaves z = 0, going to -e.z.
    const std::vector<std::pair<ColliderAnchor, Vector3>> rows = {
        {ColliderAnchor::MiddleLeft, {-1, 1.5f, 0}},
        {ColliderAnchor::Middle, {0, 1.5f, 0}},
        {ColliderAnchor::MiddleRight, {1, 1.5f, 0}},
        {ColliderAnchor::TopLeft, {-1, 3, 0}},
        {ColliderAnchor::Top, {0, 3, 0}},
        {ColliderAnchor::TopRight, {1, 3, 0}},
        {ColliderAnchor::BottomLeft, {-1, 0, 0}},
        {ColliderAnchor::Bottom, {0, 0, 0}},
        {ColliderAnchor::BottomRight, {1, 0, 0}},
        {ColliderAnchor::MiddleFront, {0, 1.5f, -0.5f}},
    };
    for (const auto& [anchor, offset] : rows) {
        // Failures in the loop share one source line; the trace tells which anchor failed.
        SCOPED_TRACE(static_cast<int>(anchor));
        EXPECT_EQ(NetworkFollowable3DEntityBy2D::AnchorOffset(anchor, e), offset);
    }
}

}  // namespace
}  // namespace Game::Multiplayer
