#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "game/input/api/InputEventArgs.h"
#include "game/tower/Input/TowerInputController.h"
#include "game/tower/Input/TowerInputProvider.h"
#include "game/tower/api/testing/FakeTowerInputController.h"
#include "game/tower/api/testing/FakeTowerInputStateProvider.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

constexpr float Frame = 0.02f;

// One tower input controller in a world whose input permissions the test sets; every
// change it raises and every drag message it publishes is recorded.
class TowerInputControllerTest : public ::testing::Test {
protected:
    TowerInputControllerTest()
        : world([this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
              Platform::Bus::RegisterMessageBroker<Game::Input::TowerDragStateChangeEventArgs>(builder, bus);
              builder.RegisterInstance(state).As<ITowerInputStateProvider>();
          }) {
        Platform::Engine::GameObject& object = world.scene->CreateGameObject("TowerInput");
        input = object.AddComponent<TowerInputController>();
        world.container->InjectGameObject(object);
        changes = input->OnChanged([this](Vector3 delta) { deltas.push_back(delta); });
        drags = world.container->Resolve<Platform::Bus::ISubscriber<Game::Input::TowerDragStateChangeEventArgs>>()
                    ->Subscribe([this](const Game::Input::TowerDragStateChangeEventArgs& args) {
                        dragMessages.push_back(args.IsDragging());
                    });
        world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
        world.engine.Step(Frame);
        deltas.clear();
    }

    Vector3 Sum() const {
        Vector3 sum{};
        for (const Vector3 d : deltas) sum += d;
        return sum;
    }
    // A drag of `pixels` to the right over `frames` frames, then its release.
    void Drag(float pixels, int frames) {
        input->OnInitializePotentialDrag(TowerPointerButton::Left);
        input->OnBeginDrag(TowerPointerButton::Left, {100, 100});
        for (int i = 1; i <= frames; ++i) {
            input->OnDrag(TowerPointerButton::Left,
                          {100 + pixels * static_cast<float>(i) / static_cast<float>(frames), 100});
            world.engine.Step(Frame);
        }
        input->OnEndDrag(TowerPointerButton::Left);
    }

    std::shared_ptr<FakeTowerInputStateProvider> state = std::make_shared<FakeTowerInputStateProvider>();
    TowerWorld world;
    TowerInputController* input = nullptr;
    std::vector<Vector3> deltas;
    std::vector<bool> dragMessages;
    Platform::Bus::Subscription changes;
    Platform::Bus::Subscription drags;
};

TEST_F(TowerInputControllerTest, ADragMovesPerPixelAndAQuickSwipeFlingsOnWhileASlowOneStops) {
    Drag(20.0f, 5);
    EXPECT_NEAR(Sum().x, 20.0f * 0.015f, 1e-5f);
    EXPECT_EQ(dragMessages, (std::vector<bool>{true, false}));
    // Fast enough (0.3 units a tenth of a second) for a velocity above 1: it flings.
    input->OnInitializePotentialDrag(TowerPointerButton::Left);
    deltas.clear();
    Drag(400.0f, 5);
    const float released = Sum().x;
    world.engine.Step(Frame);
    EXPECT_GT(Sum().x, released);

    // A drag held past the swipe time stops where it was let go.
    input->OnInitializePotentialDrag(TowerPointerButton::Left);
    Drag(400.0f, 20);
    deltas.clear();
    world.engine.Steps(5, Frame);
    EXPECT_TRUE(deltas.empty());
}

TEST_F(TowerInputControllerTest, AFlingDecaysToRestAndANewPressStopsIt) {
    Drag(400.0f, 5);
    ASSERT_NE(input->Velocity().X, 0.0f);
    input->OnInitializePotentialDrag(TowerPointerButton::Left);
    EXPECT_EQ(input->Velocity().X, 0.0f);

    Drag(400.0f, 5);
    world.engine.Steps(200, Frame);
    EXPECT_EQ(input->Velocity().X, 0.0f);
    deltas.clear();
    world.engine.Step(Frame);
    EXPECT_TRUE(deltas.empty());
}

TEST_F(TowerInputControllerTest, TheWheelZoomsByItsSensitivityPerScrollUnit) {
    // A wheel unit reaches the controller as 1 / PixelsPerLine lines.
    input->OnScroll(1.0f / TowerInputProvider::PixelsPerLine, false);
    world.engine.Step(Frame);
    EXPECT_NEAR(Sum().z, 0.0075f, 1e-7f);
    input->OnScroll(2.0f, true);
    world.engine.Step(Frame);
    EXPECT_NEAR(Sum().z, 0.0075f + 2.0f * 0.0075f, 1e-6f);
}

TEST_F(TowerInputControllerTest, AHeldKeyDecaysWithABaseProportionalToTheHoldAndAlwaysComesToRest) {
    // A large sensitivity gives a velocity well above the stop at 1.
    input->nonMouseInputSensitivity = {100.0f, 100.0f};
    input->SetHorizontalInput(1);
    world.engine.Steps(50, Frame);
    input->SetHorizontalInput(0);
    world.engine.Step(Frame);
    const float before = input->Velocity().X;
    ASSERT_GT(before, 1.0f);
    world.engine.Step(Frame);
    // A one second hold: base 0.1 x 0.1 x 1 = 0.01 per second.
    EXPECT_NEAR(input->Velocity().X / before, std::pow(0.01f, Frame), 1e-3f);

    // A hold of two minutes would give a base above 1; it still comes to rest.
    input->SetHorizontalInput(1);
    world.engine.Steps(1200, 0.1);
    input->SetHorizontalInput(0);
    world.engine.Step(0.1);
    ASSERT_GT(input->Velocity().X, 1.0f);
    world.engine.Steps(2000, 0.1);
    EXPECT_EQ(input->Velocity().X, 0.0f);
    EXPECT_TRUE(std::isfinite(input->CurrentPosition().x));
}

TEST_F(TowerInputControllerTest, AFrameWithoutElapsedTimeKeepsTheVelocityFinite) {
    input->OnBeginDrag(TowerPointerButton::Left, {0, 0});
    input->OnDrag(TowerPointerButton::Left, {50, 0});
    input->PreCameraUpdate(0.0f);
    input->OnDrag(TowerPointerButton::Left, {60, 0});
    input->PreCameraUpdate(Frame);
    EXPECT_TRUE(std::isfinite(input->Velocity().X));
    EXPECT_NEAR(Sum().x, 60.0f * 0.015f, 1e-5f);
}

TEST_F(TowerInputControllerTest, EveryWayADragEndsSaysSo) {
    // Released after input was refused (the drag reached the bottom and the view left the tower).
    input->OnBeginDrag(TowerPointerButton::Left, {0, 0});
    state->allowed = false;
    input->OnEndDrag(TowerPointerButton::Left);
    EXPECT_FALSE(input->IsDragging());
    state->allowed = true;
    // The view mode left the tower mid-drag.
    input->OnBeginDrag(TowerPointerButton::Left, {0, 0});
    world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming));
    EXPECT_FALSE(input->IsDragging());
    world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
    // The controller was disabled mid-drag.
    input->OnBeginDrag(TowerPointerButton::Left, {0, 0});
    input->GetGameObject().SetActive(false);
    EXPECT_FALSE(input->IsDragging());
    EXPECT_EQ(dragMessages, (std::vector<bool>{true, false, true, false, true, false}));
}

// The step belongs to the camera updater's pre-update: raising it alone moves the camera's
// targets, and a controller that dropped its subscriptions is no longer stepped.
TEST_F(TowerInputControllerTest, TheStepRunsInTheCameraPreUpdateWhileSubscribed) {
    input->OnBeginDrag(TowerPointerButton::Left, {0, 0});
    input->OnDrag(TowerPointerButton::Left, {10, 0});
    world.cameraEvents->OnPostUpdate.Raise();
    EXPECT_TRUE(deltas.empty());
    world.cameraEvents->OnPreUpdate.Raise();
    EXPECT_NEAR(Sum().x, 10.0f * 0.015f, 1e-6f);

    input->SetEnabled(false);
    deltas.clear();
    input->OnScroll(1.0f, false);
    world.cameraEvents->OnPreUpdate.Raise();
    EXPECT_TRUE(deltas.empty());
}

TEST_F(TowerInputControllerTest, LeavingTheTowerViewResetsThePositionWithoutAChange) {
    input->OnBeginDrag(TowerPointerButton::Left, {0, 0});
    input->OnDrag(TowerPointerButton::Left, {100, 0});
    world.engine.Step(Frame);
    deltas.clear();
    world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming));
    world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
    world.engine.Steps(3, Frame);
    EXPECT_TRUE(deltas.empty());
    EXPECT_EQ(input->CurrentPosition().x, 0.0f);
}

TEST_F(TowerInputControllerTest, ArrowButtonsMoveOnlyWhileInputIsAllowed) {
    state->allowed = false;
    input->SetVerticalInput(1);
    world.engine.Steps(5, Frame);
    EXPECT_TRUE(deltas.empty());
    state->allowed = true;
    world.engine.Step(Frame);
    EXPECT_GT(Sum().y, 0.0f);
    // A press, a drag or a scroll while refused changes nothing.
    input->SetVerticalInput(0);
    world.engine.Steps(100, Frame);
    deltas.clear();
    state->allowed = false;
    input->OnBeginDrag(TowerPointerButton::Left, {0, 0});
    input->OnScroll(5.0f, false);
    EXPECT_FALSE(input->IsDragging());
    EXPECT_EQ(input->CurrentPosition().z, 0.0f);
}

TEST_F(TowerInputControllerTest, ButtonsOutsideTheListAreNotTaken) {
    input->OnBeginDrag(TowerPointerButton::Right, {0, 0});
    EXPECT_FALSE(input->IsDragging());
    InputVelocity velocity;
    EXPECT_THROW((void)velocity[2], std::out_of_range);
}

// The provider: a drag starts only once the pointer moved the drag threshold from the press.
TEST(TowerInputProviderTest, APressBecomesADragPastTheThresholdAndItsReleaseEndsIt) {
    auto fake = std::make_shared<FakeTowerInputController>();
    TowerWorld world([fake](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions&) {
        builder.RegisterInstance(fake).As<ITowerInputController>();
    });
    TowerInputProvider provider(*world.container);
    provider.PressStarted({10, 10});
    provider.Step({15, 15});
    provider.Step({10 + static_cast<float>(TowerInputProvider::DefaultDragThreshold), 10});
    provider.Step({40, 10});
    provider.PressCancelled();
    // A press that never moved far enough is no drag.
    provider.PressStarted({10, 10});
    provider.Step({12, 10});
    provider.PressCancelled();
    provider.DesktopZoom({0, 40});
    EXPECT_EQ(fake->inputs,
              (std::vector<std::string>{"press", "begin", "drag", "drag", "end", "press", "scroll 2.000000"}));
    EXPECT_EQ(fake->positions, (std::vector<Vector2>{{10, 10}, {20, 10}, {40, 10}}));
}

}  // namespace
}  // namespace Game::Tower::Testing
