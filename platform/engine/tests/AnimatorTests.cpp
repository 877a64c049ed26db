/*
 * Drives an animator through a stepped engine and checks its parameters, layers, pulses, animation
 * events and IK pass. The fixture builds one character whose root carries both the animator and an
 * Aimer, then binds four bones to the animator. Parameter and event tests call the animator
 * directly, while pulse and IK tests need engine steps, because time passes and the IK pass runs
 * only there. In the IK tests a step asks the Aimer for its targets, the Aimer writes them back to
 * the animator, and the test reads the bones afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

// A component that aims the animator each pass, as a look-at or a hand-follow does.
class Aimer final : public Component, public IAnimatorIKHandler {
public:
    // The tests fill these fields before a step; the next IK pass hands them to the animator.
    // Weights default to 0, so an Aimer left alone turns nothing.
    Vector3 lookAt;
    float lookWeight = 0.0f;
    Vector3 handTarget;
    float handWeight = 0.0f;
    // One entry for each call, so a test can tell both which layers asked and how often.
    std::vector<int> layers;

    // Sets every weight and position on each call, so a value changed between two steps takes
    // effect in the next one. The animator is looked up on the Aimer's own object and used
    // unchecked, so both must sit on the same object.
    void OnAnimatorIK(int layerIndex) override {
        layers.push_back(layerIndex);
        auto* animator = GetComponent<Animator>();
        animator->SetLookAtWeight(lookWeight);
        animator->SetLookAtPosition(lookAt);
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, handWeight);
        animator->SetIKPosition(AvatarIKGoal::LeftHand, handTarget);
    }
};

// A component that notes the animation events it hears by name, and may destroy another
// receiver when it hears one.
class EventNoter final : public Component, public IAnimationEventReceiver {
public:
    // Must be set before an event is fired, since hearing one writes through it unchecked.
    std::vector<std::string>* heard = nullptr;
    std::string label;
    Component* destroyOnHearing = nullptr;

    void ReceiveAnimationEvent(std::string_view name) override {
        heard->push_back(label + ":" + std::string(name));
        // The pointer is cleared before the destruction, so the second event this receiver hears
        // does not destroy the same component again.
        if (destroyOnHearing) GameObject::DestroyComponentImmediate(*std::exchange(destroyOnHearing, nullptr));
    }
};

// An animator on a small rig facing +z: hips at 1 m, the head 0.5 m above, and a left arm
// hanging 0.5 m from a shoulder 0.3 m to the left of the head's base.
class AnimatorTest : public ::testing::Test {
protected:
    // The animator has to exist before the first bone is made, because Bone binds each transform
    // to it. World positions follow from the local offsets: the head is at (0, 1.5, 0), the
    // shoulder at (-0.3, 1.5, 0) and the hand at (-0.3, 1, 0).
    AnimatorTest() {
        engine.Get().Scenes().RegisterScene("Scenes/Animator.scene", [](Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Animator.scene");
        GameObject& root = scene->CreateGameObject("Character");
        animator = root.AddComponent<Animator>();
        aimer = root.AddComponent<Aimer>();
        Transform& hips = Bone(HumanBodyBones::Hips, root.GetTransform(), {0, 1, 0});
        Bone(HumanBodyBones::Head, hips, {0, 0.5f, 0});
        Transform& arm = Bone(HumanBodyBones::LeftUpperArm, hips, {-0.3f, 0.5f, 0});
        Bone(HumanBodyBones::LeftHand, arm, {0, -0.5f, 0});
    }

    // Parents first and sets the local position after, so the offset counts from the parent bone
    // and not from the world origin.
    Transform& Bone(HumanBodyBones bone, Transform& parent, Vector3 local) {
        Transform& transform = scene->CreateGameObject("Bone").GetTransform();
        transform.SetParent(&parent, false);
        transform.SetLocalPosition(local);
        animator->SetBoneTransform(bone, &transform);
        return transform;
    }
    // Only for bones that are bound: an unbound one gives a null pointer, which is dereferenced
    // here.
    Transform& BoneOf(HumanBodyBones bone) const { return *animator->GetBoneTransform(bone); }

    Testing::SteppedEngine engine;
    Scene* scene = nullptr;
    Animator* animator = nullptr;
    Aimer* aimer = nullptr;
};

TEST_F(AnimatorTest, ParametersAndLayersKeepWhatWasSet) {
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 0) << "never set";
    animator->SetInteger("CustomOverride", 3);
    animator->SetFloat("Speed", 2.5f);
    animator->SetBool("Moving", true);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(animator->GetBool("Moving"));

    // Installed before the layer calls, so the count at the end also shows that asking for a
    // missing layer name logs no error; the single one comes from setting the weight of layer 7,
    // which does not exist.
    Testing::ScopedRecordingLogHandler log;
    const int upper = animator->AddLayer("UpperBody");
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(animator->GetLayerIndex("UpperBody"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Missing"), -1);
    animator->SetLayerWeight(upper, 1.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 1.0f) << "clamped";
    animator->SetLayerWeight(0, 0.2f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f) << "the base layer stays at 1";
    animator->SetLayerWeight(7, 0.5f);
    EXPECT_EQ(log.Count(Log::LogType::Error), 1u);
}

// The second pulse starts at 0.25 s and lasts until 0.75 s. The check at 0.625 s lies past the
// first pulse's end at 0.5 s, so a leftover end of the first would already show as 0 there.
TEST_F(AnimatorTest, AnIntegerPulseFallsBackToZeroAfterItsTimeAndANewPulseReplacesTheRunningOne) {
    animator->PulseInteger("CustomOverride", 2, 0.5f);
    engine.Step(0.25);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 2);
    animator->PulseInteger("CustomOverride", 4, 0.5f);
    engine.Step(0.25);
    engine.Step(0.125);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 4) << "the first pulse's end no longer counts";
    engine.Step(0.125);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 0) << "0.5 s after the second pulse";
    EXPECT_FALSE(animator->IsPulsing("CustomOverride"));

    animator->PulseInteger("CustomOverride", 1, 0.5f);
    animator->SetInteger("CustomOverride", 7);
    // One second in all, twice the pulse's length, so a pulse still running would have reset the 7
    // to 0.
    engine.Steps(4, 0.25);
    EXPECT_EQ(animator->GetInteger("CustomOverride"), 7) << "setting it ends the pulse";
}

TEST_F(AnimatorTest, AnimationEventsReachTheHandlersOfTheirNameUntilDisconnected) {
    std::vector<std::string> heard;
    EventConnection use = animator->OnAnimationEvent("OnAnimatorItemUse", [&] { heard.push_back("use"); });
    EventConnection land = animator->OnAnimationEvent("OnAnimatorLand", [&] { heard.push_back("land"); });
    animator->FireAnimationEvent("OnAnimatorItemUse");
    // Disconnecting one handler leaves the other name's handler in place, so the second item use
    // goes unheard and the landing is still heard.
    use.Disconnect();
    animator->FireAnimationEvent("OnAnimatorItemUse");
    animator->FireAnimationEvent("OnAnimatorLand");
    EXPECT_EQ(heard, (std::vector<std::string>{"use", "land"}));
}

// The clips' events reach the receivers on the animator's object by name, also one added
// after the animator; a disabled receiver, one on another object and one destroyed during
// the firing hear nothing.
TEST_F(AnimatorTest, AnimationEventsReachTheEnabledReceiversOnTheAnimatorsObject) {
    std::vector<std::string> heard;
    EventConnection connected = animator->OnAnimationEvent("Swipe", [&] { heard.push_back("connection:Swipe"); });
    GameObject& character = animator->GetGameObject();
    auto* first = character.AddComponent<EventNoter>();
    first->heard = &heard;
    first->label = "first";
    auto* elsewhere = scene->CreateGameObject("Other").AddComponent<EventNoter>();
    elsewhere->heard = &heard;
    elsewhere->label = "elsewhere";

    animator->FireAnimationEvent("Swipe");
    EXPECT_EQ(heard, (std::vector<std::string>{"connection:Swipe", "first:Swipe"}));

    heard.clear();
    auto* added = character.AddComponent<EventNoter>();
    added->heard = &heard;
    added->label = "added";
    auto* doomed = character.AddComponent<EventNoter>();
    doomed->heard = &heard;
    doomed->label = "doomed";
    // The doomed receiver was added after this one and would be next in line for the event, so it
    // is destroyed before its turn.
    added->destroyOnHearing = doomed;
    first->SetEnabled(false);
    animator->FireAnimationEvent("Land");
    EXPECT_EQ(heard, (std::vector<std::string>{"added:Land"}));

    heard.clear();
    first->SetEnabled(true);
    // By now the destroying receiver has used up its pointer, and the re-enabled first receiver is
    // back ahead of the one added later.
    animator->FireAnimationEvent("Swipe");
    EXPECT_EQ(heard, (std::vector<std::string>{"connection:Swipe", "first:Swipe", "added:Swipe"}));
}

TEST_F(AnimatorTest, TheHumanBonesIncludeTheHeadAndAnUnboundBoneIsNone) {
    EXPECT_TRUE(animator->IsHuman());
    EXPECT_NE(animator->GetBoneTransform(HumanBodyBones::Head), nullptr);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightFoot), nullptr);
    // The hips and the arm stay bound, so losing the head alone is enough to make the rig no
    // longer human.
    animator->SetBoneTransform(HumanBodyBones::Head, nullptr);
    EXPECT_FALSE(animator->IsHuman());
}

TEST_F(AnimatorTest, TheIKPassTurnsTheHeadTowardsTheLookAtByItsWeightWithoutWindingUp) {
    animator->SetLayerIKPass(0, true);
    const Vector3 head = BoneOf(HumanBodyBones::Head).GetPosition();
    // One metre to the side at head height is a right angle from the rest direction +z, so the
    // weight maps directly to degrees: 1 gives 90 and 0.5 gives 45.
    aimer->lookAt = head + Vector3{1, 0, 0};
    aimer->lookWeight = 1.0f;
    engine.Step();
    EXPECT_EQ(aimer->layers, std::vector<int>{0}) << "asked for the layer with its pass on";
    EXPECT_NEAR(Vector3::Dot(BoneOf(HumanBodyBones::Head).GetForward(), {1, 0, 0}), 1.0f, 1e-4);

    aimer->lookWeight = 0.5f;
    // The step before left the head fully turned. Only a turn measured from the rest pose comes
    // out at 45 degrees here, and stays there over several frames.
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    // Half of the right angle, every frame, not half again of what is left.
    EXPECT_NEAR(Vector3::Angle(BoneOf(HumanBodyBones::Head).GetForward(), {0, 0, 1}), 45.0f, 0.1f);

    aimer->lookWeight = 0.0f;
    engine.Step();
    EXPECT_NEAR(Vector3::Dot(BoneOf(HumanBodyBones::Head).GetForward(), {0, 0, 1}), 1.0f, 1e-4) << "back at rest";
}

TEST_F(AnimatorTest, TheIKPassReachesTheLeftHandForItsTarget) {
    animator->SetLayerIKPass(0, true);
    const Vector3 shoulder = BoneOf(HumanBodyBones::LeftUpperArm).GetPosition();
    // The target is 2 m away but the arm is only 0.5 m long, so the hand stops at (0, 0, 0.5) from
    // the shoulder: the direction is met and the length kept.
    aimer->handTarget = shoulder + Vector3{0, 0, 2};
    aimer->handWeight = 1.0f;
    engine.Step();
    const Vector3 reach = BoneOf(HumanBodyBones::LeftHand).GetPosition() - shoulder;
    EXPECT_NEAR(reach.z, 0.5f, 1e-4) << "the arm points straight at the target";
    EXPECT_NEAR(reach.y, 0.0f, 1e-4);
}

// Layer 0 exists from the start, but its IK pass is off until a test turns it on, so a weight
// alone does not bring a call.
TEST_F(AnimatorTest, WithoutAnIKLayerNoHandlerIsAsked) {
    aimer->lookWeight = 1.0f;
    engine.Step();
    EXPECT_TRUE(aimer->layers.empty());
}

}  // namespace
}  // namespace Platform::Engine
