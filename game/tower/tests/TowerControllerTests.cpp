/*
 * Feeds the tower camera rig with input, direct calls and bus messages and checks where its focus
 * point, turn target and virtual camera end up. The fixture assigns the rig's targets and height
 * bounds before injecting it, and records the events for reaching the lowest and highest point.
 * Changes that are tweened have to be followed by Settle before their end value is read, while
 * instant ones can be read at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Tween/TweenManager.h"
#include "game/tower/Camera/TowerController.h"
#include "game/tower/api/testing/FakeTowerInputController.h"
#include "game/tower/api/testing/FakeTowerInputStateProvider.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// The rig with its focus point, virtual camera and turn target, fed by a fake tower input;
// the tweens run on the world's stepped clock.
class TowerControllerTest : public ::testing::Test {
protected:
    // The fakes registered here are declared before world, so they exist when it is constructed.
    TowerControllerTest()
        : world([this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
              Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
              builder.RegisterInstance(input).As<ITowerInputController>();
              builder.RegisterInstance(state).As<ITowerInputStateProvider>();
          }) {
        focus = &world.scene->CreateGameObject("Focus").GetTransform();
        turn = &world.scene->CreateGameObject("Turn").GetTransform();
        camera = world.scene->CreateGameObject("TowerCamera").AddComponent<Platform::Engine::VirtualCamera>();
        camera->SetFollowOffset({0, 0, -4});
        Platform::Engine::GameObject& object = world.scene->CreateGameObject("Rig");
        rig = object.AddComponent<TowerController>();
        rig->moveTarget = focus;
        rig->rotateTarget = turn;
        rig->virtualCamera = camera;
        // The lower bound of 2 lets the focus sink to 0.5, the upper one stops it at 20; the
        // height tests below calculate with these numbers.
        rig->heightBounds = {2, 20};
        world.container->InjectGameObject(object);
        // The subscriptions are kept in events for as long as the fixture lives; dropping them
        // would end the recording.
        events.push_back(rig->OnReachedMinHeight([this] { heights.push_back("min"); }));
        events.push_back(rig->OnReachedMaxHeight([this] { heights.push_back("max"); }));
    }

    // Past every tween's 0.3 s.
    void Settle() { world.engine.Steps(20, 0.02); }
    float Yaw() const { return turn->GetEulerAngles().y; }

    std::shared_ptr<FakeTowerInputController> input = std::make_shared<FakeTowerInputController>();
    std::shared_ptr<FakeTowerInputStateProvider> state = std::make_shared<FakeTowerInputStateProvider>();
    TowerWorld world;
    Platform::Tween::TweenManager tweens;
    Platform::Engine::Transform* focus = nullptr;
    Platform::Engine::Transform* turn = nullptr;
    Platform::Engine::VirtualCamera* camera = nullptr;
    TowerController* rig = nullptr;
    std::vector<std::string> heights;
    std::vector<Platform::Bus::Subscription> events;
};

TEST_F(TowerControllerTest, InputTurnsMovesAndZoomsByTheMultipliersAndOnlyWhatIsAllowed) {
    focus->SetPosition({0, 5, 0});
    input->Raise({1.0f, 2.0f, 0.0075f});
    // One unit of input turns by -5 degrees, and 0 - 5 reads as 355.
    EXPECT_NEAR(Yaw(), 355.0f, 1e-3f);
    EXPECT_NEAR(focus->GetPosition().y, 7.0f, 1e-5f);
    Settle();
    // The turn and the move were visible at once, whereas the zoom is read after Settle.
    EXPECT_NEAR(rig->GetZoom(), -4.0f + 0.0075f, 1e-6f);

    state->rotation = false;
    state->movement = false;
    state->zoom = false;
    // The same kind of input with everything switched off must leave all three values where they
    // were, even after the time a tween would need.
    input->Raise({1.0f, 2.0f, 1.0f});
    Settle();
    EXPECT_NEAR(Yaw(), 355.0f, 1e-3f);
    EXPECT_NEAR(focus->GetPosition().y, 7.0f, 1e-5f);
    EXPECT_NEAR(rig->GetZoom(), -4.0f + 0.0075f, 1e-6f);
}

TEST_F(TowerControllerTest, TheFocusStopsOneAndAHalfBelowTheLowestBlockAndSaysSoWhenTheMoveEnds) {
    focus->SetPosition({0, 5, 0});
    rig->SetFocusPoint({0, -10, 0}, false);
    // The event belongs to the end of the move, not to the request.
    EXPECT_TRUE(heights.empty());
    Settle();
    // The target -10 is clamped to 2 - 1.5 = 0.5.
    EXPECT_NEAR(focus->GetPosition().y, 0.5f, 1e-5f);
    EXPECT_EQ(heights, (std::vector<std::string>{"min"}));
    // The same target again: no tween and no event.
    rig->SetFocusPoint({0, -3, 0}, false);
    Settle();
    EXPECT_EQ(heights, (std::vector<std::string>{"min"}));
    rig->SetFocusPoint({0, 99, 0}, true);
    // At the top there is no extra margin: 99 becomes 20. An instant move reports the limit
    // without waiting for frames.
    EXPECT_NEAR(focus->GetPosition().y, 20.0f, 1e-5f);
    EXPECT_EQ(heights, (std::vector<std::string>{"min", "max"}));
}

TEST_F(TowerControllerTest, ANewFocusKillsTheRunningMoveWhichStillFinishesWhereItStopped) {
    rig->heightBounds = {1.5f, 20};
    focus->SetPosition({0, 10, 0});
    rig->SetFocusPoint({0, 0, 0}, false);
    // The lowest limit is 0: a move that is killed there reports it.
    Settle();
    heights.clear();
    rig->SetFocusPoint({0, 10, 0}, false);
    world.engine.Step(0.02);
    // One step of 0.02 s leaves the move from 0 to 10 somewhere in between. Being cut off there it
    // touches neither limit, so no event is due.
    rig->SetFocusPoint({0, 15, 0}, false);
    EXPECT_TRUE(heights.empty());
    Settle();
    EXPECT_NEAR(focus->GetPosition().y, 15.0f, 1e-4f);
}

TEST_F(TowerControllerTest, NewHeightBoundsReclampTheFocusWithATween) {
    focus->SetPosition({0, 15, 0});
    rig->SetHeightBounds({0, 10});
    // The new bounds take hold at once, but the focus does not jump; it starts a tween from 15 to
    // 10.
    EXPECT_NEAR(focus->GetPosition().y, 15.0f, 1e-5f);
    Settle();
    EXPECT_NEAR(focus->GetPosition().y, 10.0f, 1e-5f);
    EXPECT_EQ(heights, (std::vector<std::string>{"max"}));
    rig->FocusOnBottom();
    Settle();
    // Ends on the lower bound of 0 itself.
    EXPECT_NEAR(focus->GetPosition().y, 0.0f, 1e-5f);
}

TEST_F(TowerControllerTest, ZoomAndTurnStayInTheirBoundsAndTheRatioIsZeroAtZeroZoom) {
    rig->SetZoom(-50.0f, true);
    EXPECT_EQ(rig->GetZoom(), -15.0f);
    // -50 is clamped to -15, so the ratio is 3 / -15 = -0.2.
    EXPECT_NEAR(rig->GetZoomRatio(false), 3.0f / -15.0f, 1e-6f);
    rig->SetZoom(0.0f, false);
    Settle();
    // The zoom is the divisor of the ratio, so zero needs an answer of its own.
    EXPECT_EQ(rig->GetZoomRatio(true), 0.0f);
    rig->SetRotation(400.0f, true);
    // 400 is clamped to 360, which reads as 0. Wrapping it around would give 40.
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    rig->SetRotation(90.0f, false);
    Settle();
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    rig->ResetRotation(true);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    // Fit: 2.5 x height / (2 tan(fov / 2)); with a field of view of 90 degrees, 2.5 x h / 2.
    camera->SetFieldOfView(90.0f);
    // 2.5 x 4 / 2 = 5, as the tangent of 45 degrees is 1.
    EXPECT_NEAR(rig->CalculateFitDistance(4.0f), 5.0f, 1e-5f);
}

TEST_F(TowerControllerTest, TheOwnTowerBaseSetsTheFocusYawAndTheTowerViewBringsALowFocusUp) {
    Platform::Engine::GameObject& base = world.scene->CreateGameObject("Base");
    base.GetTransform().SetEulerAngles({0, 30, 0});
    // The type is spelled out because the broker is registered for the base type, while deduction
    // would pick the derived one.
    world.Publish<Game::World::EntitySpawnEventArgs>(
        TowerBaseSpawnEventArgs(&base, true, Game::World::EntitySpawnEventType::Spawned));
    // The focus stands at a quarter turn to the base: 30 + 90 = 120.
    EXPECT_NEAR(focus->GetEulerAngles().y, 120.0f, 1e-3f);

    focus->SetPosition({0, -5, 0});
    world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
    Settle();
    // Switching to the tower view lifts the focus to the lower bound of 2, not just to the 0.5 at
    // which a move would stop.
    EXPECT_NEAR(focus->GetPosition().y, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace Game::Tower::Testing
