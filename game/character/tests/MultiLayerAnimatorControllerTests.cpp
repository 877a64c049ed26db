/*
 * Checks the controller that fades animator layer weights and pulses animator integers, by
 * stepping a real engine frame by frame and reading the values back from the animator. Tweens are
 * kept apart by layer and pulses by parameter name, and a new one on the same layer or name
 * replaces the one still running. Stopping, replacing or disabling leaves the value where it
 * stands instead of jumping to the end.
 */
#include "game/character/State/MultiLayerAnimatorController.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Tween/TweenManager.h"

namespace Game::Character {
namespace {

using Platform::Testing::SteppedEngine;

// A character with an animator of one extra layer, and its layer controller.
class MultiLayerAnimatorControllerTest : public ::testing::Test {
protected:
    // The animator is added before the controller, which picks up the animator of its own object;
    // the first case asserts this. AddLayer returns the index that the cases pass to the
    // controller.
    MultiLayerAnimatorControllerTest() {
        engine.Get().Scenes().RegisterScene("Scenes/Layers.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Layers.scene");
        character = &scene->CreateGameObject("Student");
        animator = character->AddComponent<Platform::Engine::Animator>();
        layer = animator->AddLayer("Upper Body");
        controller = character->AddComponent<MultiLayerAnimatorController>();
    }
    // Turns seconds into the nearest whole number of frames. Without the added 0.5 the cast would
    // cut off a quotient that lands just under a whole number and lose a frame.
    void StepSeconds(double seconds) {
        engine.Steps(static_cast<int>(seconds / SteppedEngine::DefaultFrameSeconds + 0.5));
    }

    // Members are built in this order and destroyed in reverse, so the log handler is in place
    // before the engine starts and outlives it, and the tween manager goes before the engine.
    Platform::Testing::ScopedRecordingLogHandler log;
    SteppedEngine engine;
    Platform::Tween::TweenManager tweens;
    Platform::Engine::Scene* scene = nullptr;
    Platform::Engine::GameObject* character = nullptr;
    Platform::Engine::Animator* animator = nullptr;
    MultiLayerAnimatorController* controller = nullptr;
    int layer = 0;
};

TEST_F(MultiLayerAnimatorControllerTest, ALayerWeightEasesInAndOutAndANewTweenReplacesTheRunningOne) {
    ASSERT_EQ(controller->GetAnimator(), animator) << "its own object's animator";
    // In the first half the curve is 2t², so at t = 0.25 the weight is 2 × 0.0625 = 0.125, and at
    // t = 0.5 it is 0.5.
    controller->TweenLayerWeight(layer, 1.0f, 1.0f);
    StepSeconds(0.25);
    // Ease in-out-quad: a quarter of the time gives an eighth of the way.
    EXPECT_NEAR(animator->GetLayerWeight(layer), 0.125f, 0.03f);
    StepSeconds(0.25);
    // Within a frame's step, which moves it 0.04 here.
    EXPECT_NEAR(animator->GetLayerWeight(layer), 0.5f, 0.045f);

    // Back down from where it stands; the first tween must not pull it up again.
    controller->TweenLayerWeight(layer, 0.0f, 0.5f);
    // By the end of this step 1.1 s have passed since the first tween began. Had it survived, it
    // would have run its full second and left the weight at 1, not 0. The second wait shows that
    // nothing moves the weight later either.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0.0f);
    EXPECT_FALSE(controller->IsTweeningLayer(layer));
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0.0f);

    controller->TweenLayerWeight(layer, 1.0f, 1.0f);
    StepSeconds(0.5);
    // Stopped about halfway up. The weight is read after the stop and compared a second later, by
    // which time the tween would have reached 1.
    controller->StopLayerTween(layer);
    const float stopped = animator->GetLayerWeight(layer);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), stopped);
}

TEST_F(MultiLayerAnimatorControllerTest, ASecondPulseWithinTheFirstKillsItAndEndsItsOwnTimeLater) {
    controller->SetInteger("CustomOverride", 2, 0.5f);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 2) << "set at once";
    StepSeconds(0.3);
    controller->SetInteger("CustomOverride", 4, 0.5f);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 4);
    // The clock now stands at 0.6 s, past the first pulse's end at 0.5 but before the second's at
    // 0.3 + 0.5 = 0.8. The next step reaches 0.85, where the value falls back to 0.
    StepSeconds(0.3);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 4) << "the first pulse's end no longer counts";
    StepSeconds(0.25);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 0) << "0.5 s after the second call";
    EXPECT_FALSE(controller->IsPulsing("CustomOverride"));
}

TEST_F(MultiLayerAnimatorControllerTest, DisablingKillsEveryTweenAndPulseWhereTheyStand) {
    controller->TweenLayerWeight(layer, 1.0f, 1.0f);
    controller->SetInteger("CustomOverride", 3, 0.5f);
    StepSeconds(0.3);
    // Both are still running at 0.3 s. The pulse's end would have set the integer back to 0, so
    // the 3 that stays shows that disabling skips the end step.
    controller->SetEnabled(false);
    const float weight = animator->GetLayerWeight(layer);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), weight);
    EXPECT_FALSE(controller->IsTweeningLayer(layer));
    EXPECT_FALSE(controller->IsPulsing("CustomOverride"));
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 3) << "killed, not completed";
}

TEST_F(MultiLayerAnimatorControllerTest, WithoutAnAnimatorNothingTweensAndItSaysSo) {
    // An object with no animator, so the controller finds none when it is added. The call must log
    // an error naming the object and start nothing.
    Platform::Engine::GameObject& bare = scene->CreateGameObject("Bare");
    auto* alone = bare.AddComponent<MultiLayerAnimatorController>();
    alone->TweenLayerWeight(1, 1.0f, 1.0f);
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Error, "Animator is null in Bare, wont tween layer weight"));
    EXPECT_FALSE(alone->IsTweeningLayer(1));

    // Another animator is taken; the same one again changes nothing.
    alone->SetAnimator(animator);
    alone->SetAnimator(animator);
    alone->TweenLayerWeight(layer, 1.0f, 0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 1.0f);
}

}  // namespace
}  // namespace Game::Character
