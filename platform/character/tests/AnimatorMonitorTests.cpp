/*
 * Checks the component that holds a character's animation parameters and passes them to its
 * animator, and the one that switches between a character's models. The fixture puts an animator
 * and a monitor on one object in an empty scene. Tests set values on the monitor and read them
 * back from both it and the animator, so a value that stops halfway is noticed. Time moves only
 * when a test steps the engine, which makes damped values exact to predict. Snaps and model
 * switches are also followed through the character's named events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Character/AnimatorMonitor.h"
#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/ModelManager.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Character {
namespace {

class AnimatorMonitorTest : public ::testing::Test {
protected:
    AnimatorMonitorTest() {
        // The scene needs no content, but its path has to be registered before it can be loaded.
        engine.Get().Scenes().RegisterScene("Scenes/Monitor.scene", [](Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Monitor.scene");
        character = &scene->CreateGameObject("Student");
        animator = character->AddComponent<Engine::Animator>();
        monitor = character->AddComponent<AnimatorMonitor>();
    }

    // Owns the world that the raw pointers below point into, so they are good only as long as this
    // member lives.
    Testing::SteppedEngine engine;
    Engine::Scene* scene = nullptr;
    Engine::GameObject* character = nullptr;
    Engine::Animator* animator = nullptr;
    AnimatorMonitor* monitor = nullptr;
};

// A damped float approaches its value on the engine's clock, 1 - e^(-dt/damping) of the
// rest a frame, and a snap puts it there at once.
TEST_F(AnimatorMonitorTest, ADampedFloatApproachesOnTheClockAndASnapPlacesIt) {
    EXPECT_TRUE(monitor->SetForwardMovementParameter(1.0f, 1.0f, 0.1f));
    EXPECT_FALSE(monitor->SetForwardMovementParameter(1.0f, 1.0f, 0.1f)) << "the same value changes nothing";
    EXPECT_EQ(monitor->ForwardMovement(), 0.0f) << "nothing moves before a frame";
    // The step equals the damping time of 0.1 s, so the exponent is -1 and the value covers 1 -
    // 1/e, about 0.632 of the way.
    engine.Step(0.1);
    EXPECT_NEAR(monitor->ForwardMovement(), 1.0f - std::exp(-1.0f), 1e-5);
    EXPECT_NEAR(animator->GetFloat(AnimatorMonitor::ForwardMovementParameter), monitor->ForwardMovement(), 1e-6);
    // After 101 frames in all, e^-101 of the distance would be left, far less than a float can
    // show beside 1. That is why an exact comparison holds here.
    engine.Steps(100, 0.1);
    EXPECT_EQ(monitor->ForwardMovement(), 1.0f) << "it settles on the value";

    std::vector<bool> snapped;
    auto heard = CharacterEvents::Of(*character)
                     .Register<bool>("OnCharacterSnapAnimator",
                                     std::function<void(bool)>([&snapped](bool value) { snapped.push_back(value); }));
    // Damped over 0.5 s and not followed by a step, so the full 30 degrees read below can come
    // only from the snap.
    monitor->SetPitchParameter(30.0f, 1.0f, 0.5f);
    monitor->SnapAnimator(true);
    EXPECT_EQ(monitor->Pitch(), 30.0f);
    EXPECT_EQ(animator->GetFloat(AnimatorMonitor::PitchParameter), 30.0f);
    EXPECT_EQ(animator->Snaps(), 1);
    // Passing false still snaps but sends no event, so the list below keeps its single entry.
    monitor->SnapAnimator(false);
    EXPECT_EQ(snapped, std::vector<bool>{true}) << "only the snap asked to tell";
}

TEST_F(AnimatorMonitorTest, EachParameterReachesTheAnimatorByItsName) {
    // Gives the monitor slots 0 and 1. The count has to be set before the item parameters, as a
    // slot outside the range is refused.
    monitor->SetParameterSlotCount(2);
    EXPECT_TRUE(monitor->HasItemParameters());
    monitor->SetHeightParameter(0.5f);
    monitor->SetAimingParameter(true);
    monitor->SetMovementSetIDParameter(2);
    monitor->SetAbilityIndexParameter(7);
    monitor->SetAbilityIntDataParameter(3);
    monitor->SetAbilityFloatDataParameter(1.5f, 1.0f, 0.0f);
    monitor->SetItemIDParameter(1, 42);
    monitor->SetItemStateIndexParameter(1, 4, false);
    monitor->SetItemSubstateIndexParameter(1, 5, false);
    monitor->SetMovement(0.25f, 1.0f, 3.0f, true, true);
    // The names are spelled out instead of taken from the monitor's constants, so a renamed
    // parameter, which would no longer match the animator's, fails here.
    EXPECT_EQ(animator->GetFloat("Height"), 0.5f);
    EXPECT_TRUE(animator->GetBool("Aiming"));
    EXPECT_EQ(animator->GetInteger("MovementSetID"), 2);
    EXPECT_EQ(animator->GetInteger("AbilityIndex"), 7);
    EXPECT_EQ(animator->GetInteger("AbilityIntData"), 3);
    EXPECT_EQ(animator->GetFloat("AbilityFloatData"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Slot1ItemID"), 42);
    EXPECT_EQ(animator->GetInteger("Slot1ItemStateIndex"), 4);
    EXPECT_EQ(animator->GetInteger("Slot1ItemSubstateIndex"), 5);
    // No frame has been stepped in this test, so a damped value would still read 0.
    EXPECT_EQ(animator->GetFloat("HorizontalMovement"), 0.25f) << "the locomotion's movement is set at once";
    EXPECT_EQ(animator->GetFloat("Speed"), 3.0f);
    EXPECT_TRUE(animator->GetBool("Moving"));
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_EQ(monitor->ItemSlotID(0), -1) << "a slot without an item";

    EXPECT_FALSE(monitor->SetItemStateIndexParameter(1, 4, false));
    EXPECT_TRUE(monitor->SetItemStateIndexParameter(1, 4, true)) << "a forced change sets it again";
    // One below the range, the first one past the end for a count of 2, and one far outside.
    // Reading such a slot gives -1, the same answer as for an empty one.
    for (int slot : {-1, 2, 1000}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(monitor->SetItemIDParameter(slot, 9)) << "a slot out of range is refused";
        EXPECT_EQ(monitor->ItemSlotID(slot), -1);
    }
    EXPECT_FALSE(monitor->SetSpeedParameter(std::nanf(""), 1.0f, 0.0f)) << "a float that is not a number is refused";
    EXPECT_EQ(monitor->Speed(), 3.0f);
}

// A model chosen by its place: the character hears which, and a place out of range
// changes nothing.
TEST_F(AnimatorMonitorTest, TheModelManagerSwitchesByIndexAndTellsTheCharacter) {
    auto* models = character->AddComponent<ModelManager>();
    // -1 stands for no model at all; the first model added becomes the active one, at 0.
    EXPECT_EQ(models->ActiveModelIndex(), -1);
    Engine::GameObject& boy = scene->CreateGameObject("Boy");
    Engine::GameObject& girl = scene->CreateGameObject("Girl");
    models->AddModel(boy);
    models->AddModel(girl);
    std::vector<Engine::GameObject*> heard;
    // Connected after both models were added, so anything announced while adding them is not in
    // the list and just the switch to the second model counts.
    auto connection =
        CharacterEvents::Of(*character)
            .Register<Engine::GameObject*>("OnCharacterSwitchModels",
                                           std::function<void(Engine::GameObject*)>(
                                               [&heard](Engine::GameObject* model) { heard.push_back(model); }));
    EXPECT_EQ(models->ModelCount(), 2);
    EXPECT_EQ(models->ActiveModelIndex(), 0);
    EXPECT_TRUE(models->ChangeModels(1, true));
    EXPECT_EQ(models->ActiveModelIndex(), 1);
    EXPECT_FALSE(boy.IsActiveSelf());
    // 2 equals the number of models and is the first place past the end. The refused changes send
    // no event either, as the single entry below shows.
    for (int index : {-1, 2}) EXPECT_FALSE(models->ChangeModels(index, true)) << index;
    EXPECT_EQ(models->ActiveModelIndex(), 1);
    EXPECT_EQ(heard, std::vector<Engine::GameObject*>{&girl});
}

}  // namespace
}  // namespace Platform::Character
