/*
 * Checks two on-screen controls by stepping the engine and looking at what they report. The sprint
 * tests push the program's stick and follow both the value sent and the state of the shift key,
 * which shows it one frame later. The pinch tests queue touches on a touchscreen, run a frame and
 * read the measurement. Input is only queued by the helpers, so nothing changes until the next
 * step.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Input/Devices.h"
#include "game/input/Character/OnScreenPinchControl.h"
#include "game/input/Character/OnScreenSprintControl.h"
#include "game/input/tests/Character/CharacterInputProgram.h"

namespace Game::Input {
namespace {

using Platform::Engine::Vector2;
using Testing::CharacterInputProgram;

// The sprint control on the program's real stick (radius 100, multiplier 2), frames of
// 0.25 s so that four of them make the default second exactly.
class OnScreenSprintControlTest : public ::testing::Test {
protected:
    // A quarter is exact in binary, so adding it up brings no rounding error that could move the
    // sprint to another frame.
    static constexpr double Frame = 0.25;

    OnScreenSprintControlTest() {
        // Has to come first: it creates program.container, which the last line of this constructor
        // uses to inject the sprint control.
        program.Inject();
        program.characterCamera->Attach(&program.scene->CreateGameObject("Character"));
        program.SetMobile(true);
        sprint = program.Child("Sprint").AddComponent<OnScreenSprintControl>();
        sprint->controlPath = "<Keyboard>/leftShift";
        program.container->Inject(*sprint);
    }

    // The value the control sent in the frame just run.
    std::optional<float> Step() {
        // The frame runs before the value is read. An empty result means that the control sent
        // nothing, which differs from sending 0.
        program.engine.Step(Frame);
        return sprint->LastSentValue();
    }
    // Reads the key and not the control, so it tells whether a sent value has arrived. That takes
    // one more frame after the one that sent it.
    bool ShiftHeld() const { return program.keyboard.Key("leftShift").IsPressed(); }

    CharacterInputProgram program;
    OnScreenSprintControl* sprint = nullptr;
};

TEST_F(OnScreenSprintControlTest, AStickPushedFarEnoughForASecondSprintsAndFallingBackStopsAtOnce) {
    // Own values of length 0.45: 0.9 after the multiplier, the default threshold.
    program.stick->SetStickOffset({45.0f, 0.0f});
    // After three frames the stick has been held for 0.75 s, still short of the second, so 0 is
    // sent; the fourth frame completes it.
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(Step(), 0.0f) << "held " << sprint->HeldTime() << " s";
    }
    EXPECT_EQ(Step(), 1.0f);
    EXPECT_FLOAT_EQ(sprint->Magnitude(), 0.9f);
    program.engine.Step(Frame);
    EXPECT_TRUE(ShiftHeld()) << "the sent value reached the key";

    // 44 / 100 * 2 = 0.88, just under the threshold of 0.9.
    program.stick->SetStickOffset({44.0f, 0.0f});
    EXPECT_EQ(Step(), 0.0f) << "below the threshold: at once";
    EXPECT_FLOAT_EQ(sprint->HeldTime(), 0.0f);
    // The push now points up instead of sideways but has the same length, so direction does not
    // matter. The earlier hold does not count, and four new frames are needed.
    program.stick->SetStickOffset({0.0f, 45.0f});
    for (int frame = 1; frame <= 3; ++frame) EXPECT_EQ(Step(), 0.0f) << "the timing starts again";
    EXPECT_EQ(Step(), 1.0f);
}

TEST_F(OnScreenSprintControlTest, MobileInputTurningOffAfterASprintLetsGoOnceAndThenLeavesTheKeyAlone) {
    program.stick->SetStickOffset({45.0f, 0.0f});
    // The fourth frame sends the sprint and the fifth lets it reach the key.
    for (int frame = 0; frame < 5; ++frame) Step();
    ASSERT_TRUE(ShiftHeld());

    program.SetMobile(false);
    // One final 0 is sent as mobile input goes off; without it the key would stay held.
    EXPECT_EQ(Step(), 0.0f);
    program.engine.Step(Frame);
    EXPECT_FALSE(ShiftHeld()) << "no sprint left draining energy";
    // A physical shift pressed now stays pressed: nothing is sent while mobile input is off.
    program.input.QueuePress(program.keyboard.Key("leftShift"));
    // If the control went on sending 0, it would release the physically pressed key during these
    // frames.
    for (int frame = 0; frame < 3; ++frame) program.engine.Step(Frame);
    EXPECT_TRUE(ShiftHeld());
}

TEST_F(OnScreenSprintControlTest, WithoutMobileInputNothingIsSent) {
    program.SetMobile(false);
    program.stick->SetStickOffset({100.0f, 0.0f});
    // The stick is pushed fully for 8 * 0.25 = 2 s, twice the time a sprint needs, and still no
    // value is sent, not even 0.
    for (int frame = 0; frame < 8; ++frame) EXPECT_EQ(Step(), std::nullopt);
}

// The pinch control over a touchscreen, with an input manager whose UI covers the left
// 100 pixels of the screen.
class OnScreenPinchControlTest : public ::testing::Test {
protected:
    OnScreenPinchControlTest() {
        program.inputManager->uiAt = [](Vector2 position) { return position.x < 100.0f; };
        pinch = program.scene->CreateGameObject("Pinch").AddComponent<OnScreenPinchControl>();
        pinch->inputMultiplier = 1.5f;
        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(program.inputManager).As<IInputManager>();
        // The pinch control needs only the input manager, so a small container of its own does and
        // program.Inject is not called. That container ends with this statement, while the program
        // keeps the fake manager alive.
        builder.Build()->Inject(*pinch);
    }

    Platform::Input::Touchscreen& Screen() {
        // The touchscreen is added on first use, which lets a test measure before any such device
        // exists.
        if (!screen) screen = &program.input.AddDevice<Platform::Input::Touchscreen>();
        return *screen;
    }
    void Down(int touch, Vector2 at) {
        program.input.QueuePress(Screen().Touch(touch)["press"]);
        program.input.QueueValue(Screen().Touch(touch)["position"], at);
    }
    // Position and delta are separate controls, so the caller has to keep them consistent: a
    // finger going from 200 to 195 moves by -5.
    void Move(int touch, Vector2 to, Vector2 by) {
        program.input.QueueValue(Screen().Touch(touch)["position"], to);
        program.input.QueueValue(Screen().Touch(touch)["delta"], by);
    }
    std::pair<PinchInputResult, float> Measure() {
        program.engine.Step();
        // Called by hand after the frame so that the reading reflects the touches just processed.
        pinch->UpdateInputValues();
        return pinch->GetInput();
    }

    CharacterInputProgram program;
    Platform::Input::Touchscreen* screen = nullptr;
    OnScreenPinchControl* pinch = nullptr;
};

TEST_F(OnScreenPinchControlTest, APinchNeedsTwoFingersThatBeganOrMovedAndStartedOffTheUI) {
    EXPECT_EQ(Measure().first, PinchInputResult::NoTouchScreen);
    Down(0, {200, 500});
    EXPECT_EQ(Measure().first, PinchInputResult::NotEnoughTouches);
    Move(0, {210, 500}, {10, 0});
    // At x = 50 the second finger lands inside the 100 pixels that uiAt counts as UI.
    Down(1, {50, 500});
    EXPECT_EQ(Measure(), (std::pair{PinchInputResult::OneOfTheFingersIsOnUI, 0.0f})) << "one started on a HUD button";
    Move(0, {220, 500}, {10, 0});
    // The finger is now at x = 300, clear of the UI, yet the pinch is still refused because of
    // where it began.
    Move(1, {300, 500}, {250, 0});
    EXPECT_EQ(Measure().first, PinchInputResult::OneOfTheFingersIsOnUI) << "where it started counts";
}

TEST_F(OnScreenPinchControlTest, FingersMovingApartByTenPixelsGiveTenTimesTheMultiplier) {
    Down(0, {200, 500});
    Down(1, {400, 500});
    EXPECT_EQ(Measure(), (std::pair{PinchInputResult::PinchInput, 0.0f})) << "both just came down";
    // Nothing was queued for this frame, so neither finger began or moved.
    EXPECT_EQ(Measure().first, PinchInputResult::FingersNotBeganOrMovePhaseYet) << "both resting";
    Move(0, {195, 500}, {-5, 0});
    Move(1, {405, 500}, {5, 0});
    const auto [result, value] = Measure();
    EXPECT_EQ(result, PinchInputResult::PinchInput);
    // The distance grows from 400 - 200 = 200 to 405 - 195 = 210, and 10 * 1.5 = 15.
    EXPECT_FLOAT_EQ(value, 15.0f);
    // The distance does change here, from 210 to 205, but one resting finger is enough to give no
    // pinch.
    Move(1, {400, 500}, {-5, 0});
    EXPECT_EQ(Measure().first, PinchInputResult::FingersNotBeganOrMovePhaseYet) << "only one moved";
}

}  // namespace
}  // namespace Game::Input
