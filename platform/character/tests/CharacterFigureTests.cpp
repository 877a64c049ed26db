/*
 * Checks the body built for a character: its human rig, its single skinned mesh and the walk that
 * moves them. Movement is set on the character's animator component, an engine step advances the
 * stride, and the results are read from the bones or from a mesh baked in the current pose. Baking
 * gives the vertices where the pose has put them, so it must come after the step being tested. The
 * numbers depend on the step lengths, as the stride follows speed and time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Platform/Character/CharacterAnimator.h"
#include "Platform/Character/CharacterFigure.h"
#include "Platform/Character/HumanoidRig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Character {
namespace {

using Engine::HumanBodyBones;

class CharacterFigureTest : public ::testing::Test {
protected:
    CharacterFigureTest() {
        engine.Get().Scenes().RegisterScene("Scenes/Figure.scene", [](Engine::Scene&) {});
        Engine::Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Figure.scene");
        character = &scene.CreateGameObject("Student");
        // Building the figure also gives the character the animator component fetched on the next
        // line, so the two cannot change places.
        figure = &CharacterFigure::Build(*character, Engine::Color::White(), Engine::Color::White());
        locomotion = character->GetComponent<CharacterAnimator>();
    }

    Testing::SteppedEngine engine;
    Engine::GameObject* character = nullptr;
    CharacterFigure* figure = nullptr;
    CharacterAnimator* locomotion = nullptr;
};

TEST_F(CharacterFigureTest, TheFigureStandsOnTheGroundOnAHumanRigWithAHeadAboveTheHips) {
    Engine::Animator& animator = *figure->GetAnimator();
    ASSERT_TRUE(animator.IsHuman());
    // Goes through the whole enumeration, so a bone added to it without a place in the rig fails
    // here with its name in the trace.
    for (int bone = 0; bone < Engine::HumanBodyBoneCount; ++bone) {
        SCOPED_TRACE(HumanoidRig::BoneName(static_cast<HumanBodyBones>(bone)));
        EXPECT_NE(animator.GetBoneTransform(static_cast<HumanBodyBones>(bone)), nullptr);
    }
    const float head = animator.GetBoneTransform(HumanBodyBones::Head)->GetPosition().y;
    const float hips = animator.GetBoneTransform(HumanBodyBones::Hips)->GetPosition().y;
    EXPECT_GT(head, hips);
    // The foot bone sits 3 cm above the ground while the sole of the mesh, checked below, is at 0.
    EXPECT_NEAR(animator.GetBoneTransform(HumanBodyBones::LeftFoot)->GetPosition().y, 0.03f, 1e-4);
    const auto skins = character->GetComponentsInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_EQ(skins.size(), 1u) << "one skinned mesh";
    EXPECT_EQ(skins[0]->GetBoneCount(), Engine::HumanBodyBoneCount);
    Engine::Mesh standing;
    // An empty text means that the baking succeeded; otherwise it would hold something to show in
    // the failure.
    ASSERT_EQ(skins[0]->BakeMesh(standing), "");
    EXPECT_NEAR(standing.bounds.GetMin().y, 0.0f, 1e-4) << "the soles on the ground";
    // The head bone is at the bottom of the head, so the top is one head size above it.
    EXPECT_NEAR(standing.bounds.GetMax().y, head + HumanoidProportions{}.HeadSize, 1e-3) << "the top of the head";
    // Torso, head, and four parts and a foot per side, each following its own bone.
    std::set<int> bones;
    for (const Engine::BoneWeight& weight : skins[0]->GetSharedMesh()->boneWeights)
        bones.insert(weight.MainBoneIndex());
    // 1 torso + 1 head + 2 sides of 5 parts = 12. The set counts a bone once however many vertices
    // follow it.
    EXPECT_EQ(bones.size(), 12u);
    EXPECT_EQ(&CharacterFigure::Build(*character, Engine::Color::White(), Engine::Color::White()), figure)
        << "built once";
}

// A look-at set by a handler of the figure's pass turns its head to the point.
TEST_F(CharacterFigureTest, AnIKHandlerOfTheFigureTurnsItsHeadInTheBaseLayersPass) {
    // Being both a component and an IK handler is what lets the figure's pass find it on the
    // character. It sets weight and position anew in the pass, and records the layer so that the
    // test can see it was called once, for layer 0.
    struct LookAhead final : Engine::Component, Engine::IAnimatorIKHandler {
        void OnAnimatorIK(int layerIndex) override {
            layers.push_back(layerIndex);
            Engine::Animator* animator = GetGameObject().GetComponent<Engine::Animator>();
            animator->SetLookAtWeight(1.0f);
            animator->SetLookAtPosition(target);
        }
        Engine::Vector3 target;
        std::vector<int> layers;
    };
    auto* handler = character->AddComponent<LookAhead>();
    Engine::Transform& head = *figure->GetAnimator()->GetBoneTransform(HumanBodyBones::Head);
    // Straight to the side at the head's own height, so the expected direction is simply the x
    // axis.
    handler->target = head.GetPosition() + Engine::Vector3{5.0f, 0.0f, 0.0f};
    engine.Step();
    EXPECT_EQ(handler->layers, std::vector<int>{0});
    // A dot product above 0.99 allows about 8 degrees between the two directions.
    EXPECT_GT(Engine::Vector3::Dot(head.GetForward(), {1.0f, 0.0f, 0.0f}), 0.99f);
}

TEST_F(CharacterFigureTest, ItWalksWhileTheLocomotionSaysMovingAndSettlesAndRestartsOnASnap) {
    locomotion->SetMovement(0.0f, 1.0f, 1.4f, true, true);
    EXPECT_TRUE(figure->GetAnimator()->GetBool(CharacterAnimator::MovingParameter));
    EXPECT_FLOAT_EQ(figure->GetAnimator()->GetFloat(CharacterAnimator::ForwardMovementParameter), 1.0f);
    // A quarter of a 1.4 m stride at 1.4 m/s takes 0.25 s: the legs at their widest.
    engine.Step(0.25);
    EXPECT_NEAR(figure->WalkPhase(), 3.14159265f / 2.0f, 1e-4);
    EXPECT_NEAR(figure->Swing(), figure->swingDegrees * 0.7f, 1e-3) << "1.4 of the 2 m/s of a full swing";
    const Engine::Transform& leftLeg = *figure->GetAnimator()->GetBoneTransform(HumanBodyBones::LeftUpperLeg);
    // The first child of the upper leg is the lower leg, whose origin is the knee.
    EXPECT_GT(leftLeg.GetTransform().GetChild(0)->GetPosition().z, 0.0f) << "the left knee forward";

    locomotion->SetMovement(0.0f, 0.0f, 0.0f, false, true);
    // The swing changes sign during a stride, so settling is measured by its size.
    const float before = std::abs(figure->Swing());
    engine.Step(0.1);
    EXPECT_LT(std::abs(figure->Swing()), before) << "standing, the legs settle";

    locomotion->SetMovement(0.0f, 1.0f, 1.4f, true, true);
    // Puts the stride somewhere past its start, so that the zero expected after the snap means
    // something.
    engine.Step(0.1);
    locomotion->SnapAnimator();
    // A frame without any time: the snap is carried out, but the phase has no chance to advance
    // and can be compared with 0.
    engine.Step(0.0);
    EXPECT_FLOAT_EQ(figure->WalkPhase(), 0.0f) << "a snap starts the stride again";
}

// The body is one mesh bent by the rig: a stride takes the left foot's part forward and
// the right one's back, while the head's stays where it was.
TEST_F(CharacterFigureTest, TheSkinnedBodyBendsWithTheStride) {
    auto* skin = character->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    // Averages the z of the vertices that mainly follow one bone. It bakes again on each call, so
    // the same lambda gives the resting place before the step and the striding one after it.
    const auto meanZ = [skin](HumanBodyBones bone) {
        Engine::Mesh baked;
        EXPECT_EQ(skin->BakeMesh(baked), "");
        float sum = 0.0f;
        int count = 0;
        for (std::size_t v = 0; v < baked.vertices.size(); ++v) {
            if (baked.boneWeights[v].MainBoneIndex() != static_cast<int>(bone)) continue;
            sum += baked.vertices[v].z;
            ++count;
        }
        // A fatal assertion cannot be used in a lambda that returns a value. With no vertices the
        // mean would be 0/0, which is not a number and fails the comparisons as well.
        EXPECT_GT(count, 0);
        return sum / static_cast<float>(count);
    };
    // The resting positions have to be taken before the movement is stepped, as they are what the
    // stride is measured against.
    const float leftFoot = meanZ(HumanBodyBones::LeftFoot);
    const float rightFoot = meanZ(HumanBodyBones::RightFoot);
    const float head = meanZ(HumanBodyBones::Head);
    locomotion->SetMovement(0.0f, 1.0f, 1.4f, true, true);
    // A quarter of the stride, where the legs are furthest apart, so both feet clear the 0.1 m
    // margin.
    engine.Step(0.25);
    EXPECT_GT(meanZ(HumanBodyBones::LeftFoot), leftFoot + 0.1f);
    EXPECT_LT(meanZ(HumanBodyBones::RightFoot), rightFoot - 0.1f);
    EXPECT_NEAR(meanZ(HumanBodyBones::Head), head, 1e-4f);
}

}  // namespace
}  // namespace Platform::Character
