#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Time.h"
#include "game/minimap/api/testing/FakeMinimapEntityProvider.h"
#include "game/minimap/tests/MinimapSession.h"

namespace Game::Minimap::Tests {
namespace {

using Game::Minimap::Testing::FakeMinimapEntityProvider;
using Platform::Engine::Vector3;

MinimapEntity Player(const std::string& id, float x, float z, bool local = false) {
    return {MinimapIconType::Player, id, local, {x, z}, 0.0f};
}

// A client in GameReady drawing what its fake provider says.
struct DrawingClient {
    MinimapSession world;
    std::shared_ptr<FakeMinimapEntityProvider> provider = std::make_shared<FakeMinimapEntityProvider>();
    MinimapPeer* client = nullptr;

    DrawingClient() {
        world.Start(1);
        client = &world.Client(0);
        world.AddRenderer(*client, provider);
    }
    // Steps past the next refresh.
    void Refresh() { world.Session.Frames(26); }
    std::vector<std::string> Drawn() const { return MinimapSession::DrawnIds(*client); }
};

// Each refresh removes every drawn id the entities no longer name, whatever the counts: a
// player who leaves as another joins keeps no icon.
TEST(MinimapRendererTests, EachRefreshDrawsExactlyTheEntitiesIds) {
    struct Step {
        const char* Name;
        std::vector<MinimapEntity> Entities;
        std::vector<std::string> Drawn;
    };
    const std::vector<Step> steps = {
        {"two join", {Player("1", 0, 0), Player("2", 5, 5)}, {"1", "2"}},
        {"one leaves as another joins", {Player("2", 5, 5), Player("3", 9, 9)}, {"2", "3"}},
        {"both swapped at once", {Player("4", 1, 1), Player("5", 2, 2)}, {"4", "5"}},
        {"one more", {Player("4", 1, 1), Player("5", 2, 2), Player("6", 3, 3)}, {"4", "5", "6"}},
        {"none", {}, {}},
    };
    DrawingClient drawing;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        drawing.provider->Entities = step.Entities;
        drawing.Refresh();
        EXPECT_EQ(drawing.Drawn(), step.Drawn);
        EXPECT_EQ(drawing.client->Renderer->IconsPool().CountActive(), static_cast<int>(step.Drawn.size()));
    }
    // Icons are recycled: never more made than were out at once (the swap takes the two new
    // icons before the two old ones go back).
    EXPECT_EQ(drawing.client->Renderer->IconsPool().CountAll(), 4);
}

// Only players are drawn; an icon is painted as local or not when it is handed out.
TEST(MinimapRendererTests, IconsArePaintedAsTheirEntityWhenHandedOut) {
    DrawingClient drawing;
    MinimapEntity other = Player("8", -4, 6);
    other.Rotation = 90.0f;
    MinimapEntity tower = Player("9", 1, 1);
    tower.MinimapIconType = MinimapIconType::Tower;
    drawing.provider->Entities = {Player("7", 3, 4, true), other, tower};
    drawing.Refresh();
    ASSERT_EQ(drawing.Drawn(), (std::vector<std::string>{"7", "8"}));
    MinimapPlayerIcon* local = drawing.client->Renderer->DrawnIcons().at("7");
    MinimapPlayerIcon* remote = drawing.client->Renderer->DrawnIcons().at("8");
    EXPECT_EQ(local->GetGameObject().GetName(), "7");
    EXPECT_EQ(local->image.Get()->GetColor(), local->localPlayerColor);
    EXPECT_EQ(local->image.Get()->GetSortingOrder(), local->localPlayerSortingOrder);
    EXPECT_EQ(remote->image.Get()->GetColor(), remote->defaultColor);
    EXPECT_EQ(remote->image.Get()->GetSortingOrder(), remote->defaultSortingOrder);
    // Placed at once under the renderer, keeping its height; turned to the heading.
    const Vector3 at = remote->GetTransform().GetPosition();
    EXPECT_NEAR(at.x, -4.0f, 1e-4f);
    EXPECT_NEAR(at.z, 6.0f, 1e-4f);
    EXPECT_NEAR(remote->GetTransform().GetRotation().EulerAngles().y, 90.0f, 0.01f);
    // Returned to the pool, an icon forgets its entity.
    drawing.provider->Entities = {Player("7", 3, 4, true)};
    drawing.Refresh();
    EXPECT_FALSE(remote->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(remote->DataContext().IsValid());
}

// Refreshes come at most every half second of real time; icons glide every frame between.
TEST(MinimapRendererTests, RefreshesTwiceASecondWhileIconsGlideEveryFrame) {
    DrawingClient drawing;
    drawing.provider->Entities = {Player("1", 0, 0)};
    drawing.Refresh();
    const int reads = drawing.provider->Reads;
    drawing.provider->Entities = {Player("1", 10, 0)};
    drawing.world.Session.Frames(26);
    EXPECT_EQ(drawing.provider->Reads, reads + 1);
    MinimapPlayerIcon* icon = drawing.client->Renderer->DrawnIcons().at("1");
    const float before = icon->GetTransform().GetPosition().x;
    drawing.world.Session.Frames(5);
    const float after = icon->GetTransform().GetPosition().x;
    EXPECT_EQ(drawing.provider->Reads, reads + 1);
    EXPECT_GT(after, before);
    EXPECT_LT(after, 10.0f);
    drawing.world.Session.Frames(200);
    EXPECT_NEAR(icon->GetTransform().GetPosition().x, 10.0f, 0.05f);
}

// A read that throws (the state not yet live) is dropped, and the next refresh tries again.
TEST(MinimapRendererTests, AReadBeforeTheStateIsLiveIsRetriedAtTheNextRefresh) {
    DrawingClient drawing;
    drawing.provider->notLive = true;
    drawing.provider->Entities = {Player("1", 0, 0)};
    drawing.Refresh();
    EXPECT_GE(drawing.provider->Reads, 1);
    EXPECT_TRUE(drawing.Drawn().empty());
    drawing.provider->notLive = false;
    drawing.Refresh();
    EXPECT_EQ(drawing.Drawn(), (std::vector<std::string>{"1"}));
}

// Leaving GameReady gives every icon back.
TEST(MinimapRendererTests, LeavingGameReadyReturnsEveryIcon) {
    DrawingClient drawing;
    drawing.provider->Entities = {Player("1", 0, 0), Player("2", 1, 1)};
    drawing.Refresh();
    ASSERT_EQ(drawing.Drawn().size(), 2u);
    drawing.client->State->State = Game::Startup::GameState::JoiningGameWorld;
    drawing.client->RendererServices
        ->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()
        ->Publish(std::make_shared<const Game::Startup::GameJoiningGameWorldEventArgs>(),
                  Platform::Async::CancellationToken());
    drawing.world.Session.Frames(1);
    EXPECT_TRUE(drawing.Drawn().empty());
    EXPECT_EQ(drawing.client->Renderer->IconsPool().CountActive(), 0);
    // Outside GameReady a client does not draw.
    drawing.Refresh();
    EXPECT_TRUE(drawing.Drawn().empty());
}

// Who draws: a host always, a client in GameReady only, a dedicated server never.
TEST(MinimapRendererTests, OnlyAHostOrAReadyClientDraws) {
    struct Case {
        const char* Name;
        Platform::Net::GameMode ServerMode;
        bool OnServer;
        Game::Startup::GameState State;
        bool Draws;
    };
    using Game::Startup::GameState;
    using Platform::Net::GameMode;
    const std::vector<Case> cases = {
        {"dedicated server", GameMode::Server, true, GameState::GameReady, false},
        {"host", GameMode::Host, true, GameState::GameReady, true},
        {"host while joining", GameMode::Host, true, GameState::JoiningGameWorld, true},
        {"ready client", GameMode::Server, false, GameState::GameReady, true},
        {"joining client", GameMode::Server, false, GameState::JoiningGameWorld, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MinimapSession world;
        world.Start(1, c.ServerMode);
        MinimapPeer& peer = c.OnServer ? world.Server() : world.Client(0);
        peer.State->State = c.State;
        auto provider = std::make_shared<FakeMinimapEntityProvider>();
        provider->Entities = {Player("1", 0, 0)};
        MinimapEntityRenderer& renderer = world.AddRenderer(peer, provider);
        world.Session.Frames(30);
        EXPECT_EQ(renderer.IsRenderingEnabled(), c.Draws);
        EXPECT_EQ(renderer.DrawnIcons().size(), c.Draws ? 1u : 0u);
        EXPECT_EQ(provider->Reads > 0, c.Draws);
    }
}

// The ready event's session is forgotten once it ends, with its icons; a renderer never
// reaches a runner that is gone.
TEST(MinimapRendererTests, AnEndedSessionIsForgottenWithItsIcons) {
    DrawingClient drawing;
    drawing.provider->Entities = {Player("1", 0, 0)};
    drawing.Refresh();
    ASSERT_EQ(drawing.Drawn().size(), 1u);
    ASSERT_TRUE(drawing.client->Renderer->HasSession());
    drawing.client->Runner().Shutdown();
    drawing.world.Session.Frames(2);
    EXPECT_FALSE(drawing.client->Renderer->HasSession());
    EXPECT_TRUE(drawing.Drawn().empty());
    const int reads = drawing.provider->Reads;
    // The runner itself goes; the renderer keeps running frames without it.
    drawing.client->LayerPeer->Runner.reset();
    drawing.world.Session.Frames(30);
    EXPECT_FALSE(drawing.client->Renderer->IsRenderingEnabled());
    EXPECT_EQ(drawing.provider->Reads, reads);
}

// The whole road: the server's places reach a client's icons, the own one in its colour.
TEST(MinimapRendererTests, AClientDrawsTheSessionsPlayers) {
    MinimapSession world;
    world.Start(1);
    MinimapPeer& ada = world.Client(0);
    auto& adaCharacter = world.SpawnCharacter({3.0f, 0.0f, 4.0f}, 0.0f, ada.Runner().LocalPlayer());
    auto& other = world.SpawnCharacter({-6.0f, 0.0f, 8.0f});
    ada.Roaming->character = ada.Find(adaCharacter.Id());
    MinimapEntityRenderer& renderer = world.AddRenderer(ada);
    ASSERT_TRUE(world.Session.Until([&] { return renderer.DrawnIcons().size() == 2; }));
    world.Session.Frames(200);
    MinimapPlayerIcon* own = renderer.DrawnIcons().at(std::to_string(adaCharacter.Id()));
    MinimapPlayerIcon* theirs = renderer.DrawnIcons().at(std::to_string(other.Id()));
    EXPECT_TRUE(own->DataContext().IsLocal);
    EXPECT_EQ(own->image.Get()->GetColor(), own->localPlayerColor);
    EXPECT_NEAR(theirs->GetTransform().GetPosition().x, -6.0f, 0.05f);
    EXPECT_NEAR(theirs->GetTransform().GetPosition().z, 8.0f, 0.05f);
    // A leave with a join over the session: the leaver's icon goes, the joiner's comes.
    const std::string leaver = std::to_string(other.Id());
    world.DespawnCharacter(other);
    auto& joiner = world.SpawnCharacter({1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(world.Session.Until([&] { return renderer.DrawnIcons().contains(std::to_string(joiner.Id())); }));
    world.Session.Frames(30);
    EXPECT_EQ(MinimapSession::DrawnIds(ada).size(), 2u);
    EXPECT_FALSE(renderer.DrawnIcons().contains(leaver));
}

// The glide turns the position about the origin, except from or to the origin or between
// opposite places, where it goes straight; the length changes linearly.
TEST(MinimapIconTests, GlideTurnsOrGoesStraight) {
    struct Case {
        const char* Name;
        Vector3 From, To;
        float T;
        Vector3 Expected;
    };
    const std::vector<Case> cases = {
        {"a quarter turn, half way", {10, 0, 0}, {0, 0, 10}, 0.5f, {7.0710678f, 0, 7.0710678f}},
        {"longer, half way", {10, 0, 0}, {0, 0, 20}, 0.5f, {10.606602f, 0, 10.606602f}},
        {"from the origin", {0, 0, 0}, {0, 0, 10}, 0.25f, {0, 0, 2.5f}},
        {"to the origin", {8, 0, 0}, {0, 0, 0}, 0.25f, {6, 0, 0}},
        {"opposite", {10, 0, 0}, {-10, 0, 0}, 0.25f, {5, 0, 0}},
        {"all the way", {10, 0, 0}, {0, 0, 10}, 1.0f, {0, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Vector3 got = MinimapPlayerIcon::Glide(c.From, c.To, c.T);
        EXPECT_NEAR(got.x, c.Expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.Expected.y, 1e-3f);
        EXPECT_NEAR(got.z, c.Expected.z, 1e-3f);
    }
}

}  // namespace
}  // namespace Game::Minimap::Tests

namespace Game::Minimap::Tests {
namespace {

// The shipped content: the icons and the camera on the minimap's layer alone, the camera
// off until the renderer draws, then above the local player, looking down.
TEST(MinimapContentTests, TheCameraSeesOnlyTheIconsAndFollowsTheLocalPlayerWhileDrawing) {
    MinimapSession world;
    world.Start(1);
    MinimapPeer& ada = world.Client(0);
    std::vector<Platform::Engine::GameObject*> injected = MinimapContent::Build(*world.scene);
    ASSERT_EQ(injected.size(), 2u);
    EXPECT_EQ(injected[0]->GetComponent<Game::Multiplayer::NetworkObjectComponent>()->typeName,
              std::string(MinimapNetworkState::TypeName));
    auto* renderer = injected[1]->GetComponent<MinimapEntityRenderer>();
    Platform::Engine::Camera* camera = renderer->minimapCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_EQ(camera->GetCullingMask(), 1 << MinimapContent::MinimapLayer);
    EXPECT_FALSE(camera->IsEnabled());
    // The camera's corner stays on the screen.
    const Platform::Engine::Rect rect = camera->GetRect();
    EXPECT_LE(rect.x + rect.width, 1.0f);
    EXPECT_LE(rect.y + rect.height, 1.0f);

    auto& local = world.scene->CreateGameObject("Ada's character");
    local.GetTransform().SetPosition({30.0f, 2.0f, -7.0f});
    ada.Roaming->character = &local;
    auto provider = std::make_shared<Testing::FakeMinimapEntityProvider>();
    provider->Entities = {Player("1", 30, -7, true)};
    Platform::Di::ContainerBuilder builder;
    const auto bus = Platform::Bus::RegisterMessageBus(builder);
    Platform::Bus::RegisterMessageBroker<Game::Multiplayer::NetworkRunnerReadyEventArgs>(builder, bus);
    builder.RegisterInstance(std::static_pointer_cast<IMinimapEntityProvider>(provider)).As<IMinimapEntityProvider>();
    builder.RegisterInstance(ada.Roaming).As<Game::Character::IRoamingPlayer>();
    builder.RegisterInstance(ada.State).As<Game::Startup::IStateContainer>();
    auto services = builder.Build();
    renderer->Construct(*services);
    services->Resolve<Platform::Bus::IPublisher<Game::Multiplayer::NetworkRunnerReadyEventArgs>>()->Publish(
        Game::Multiplayer::NetworkRunnerReadyEventArgs(ada.Runner()));
    world.Session.Frames(30);

    EXPECT_TRUE(camera->IsEnabled());
    const Vector3 eye = camera->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(eye.x, 30.0f);
    EXPECT_FLOAT_EQ(eye.z, -7.0f);
    ASSERT_EQ(renderer->DrawnIcons().size(), 1u);
    MinimapPlayerIcon* icon = renderer->DrawnIcons().begin()->second;
    EXPECT_EQ(icon->GetGameObject().GetLayer(), MinimapContent::MinimapLayer);
    // The icon lies in the camera's view, below it.
    const Vector3 seen = camera->WorldToViewportPoint(icon->GetTransform().GetPosition());
    EXPECT_NEAR(seen.x, 0.5f, 0.01f);
    EXPECT_NEAR(seen.y, 0.5f, 0.01f);
    EXPECT_GT(seen.z, camera->GetNearClipPlane());
    EXPECT_LT(seen.z, camera->GetFarClipPlane());
    // The session ends: the camera goes off.
    ada.Runner().Shutdown();
    world.Session.Frames(2);
    EXPECT_FALSE(camera->IsEnabled());
    services->Dispose();
}

}  // namespace
}  // namespace Game::Minimap::Tests
