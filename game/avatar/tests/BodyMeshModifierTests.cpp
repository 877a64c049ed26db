#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/avatar/AvatarCustomizationModuleLifetimeScope.h"
#include "game/avatar/BodyMesh/AvatarBodyMeshModifier.h"
#include "game/avatar/api/testing/FakeCustomizableAvatarVariant.h"

namespace Game::Avatar {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::HumanBodyBones;
using Platform::Engine::Mesh;
using Platform::Engine::SkinnedMeshRenderer;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;
using Platform::Log::LogType;
using Testing::FakeCustomizableAvatarVariant;

constexpr const char* MissingRenderer = "Could not find SkinnedMeshRenderer in baseAvatar or activeModel!";

// The bones of the synthetic base avatar, in the order of its renderer's bone list.
enum Bone { Hips, Spine, Neck, Head, LeftEye, LeftShoulder, LeftUpperLeg, LeftLowerLeg, LeftFoot, BoneCount };

// One vertex of the base mesh (mesh space) with its skin weights, slot by slot.
struct SkinVertex {
    Vector3 position;
    std::vector<std::pair<Bone, float>> slots;
};

std::shared_ptr<Mesh> SkinnedMesh(const std::vector<SkinVertex>& vertices, const char* name = "SM_Chr_Kid_Body") {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    std::vector<Platform::Engine::BoneWeight> weights;
    for (const SkinVertex& vertex : vertices) {
        mesh->vertices.push_back(vertex.position);
        mesh->normals.push_back(Vector3::Up());
        mesh->uv.push_back({});
        Platform::Engine::BoneWeight weight;
        weight.weights = {0.0f, 0.0f, 0.0f, 0.0f};
        for (std::size_t slot = 0; slot < vertex.slots.size(); ++slot) {
            weight.boneIndices[slot] = vertex.slots[slot].first;
            weight.weights[slot] = vertex.slots[slot].second;
        }
        weights.push_back(weight);
    }
    for (std::uint32_t first = 0; first + 2 < mesh->vertices.size(); first += 3)
        mesh->triangles.insert(mesh->triangles.end(), {first, first + 1, first + 2});
    mesh->bindposes.assign(BoneCount, Platform::Engine::Matrix4x4::Identity());
    if (const std::string problem = mesh->SetBoneWeights(std::move(weights)); !problem.empty())
        ADD_FAILURE() << problem;
    mesh->RecalculateBounds();
    return mesh;
}

// A base avatar of the shared skeleton standing at x = 2, its body mesh on a child at the
// root's origin (so mesh space is world space moved by -2 in x). Bones in world space, at
// values floats hold exactly: Hips (2, 1, 0), Spine (2, 1.25, 0), Neck (2, 1.5, 0), Head
// (2, 1.625, 0), LeftEye (1.9375, 1.75, 0.125), LeftShoulder (1.875, 1.5, 0), LeftUpperLeg
// (1.875, 1, 0), LeftLowerLeg (1.875, 0.5, 0), LeftFoot (1.875, 0.125, 0); the foot is the
// variant's feet bone.
struct SyntheticAvatar {
    SyntheticAvatar(Platform::Engine::Scene& scene, const char* name, const std::vector<SkinVertex>& vertices) {
        GameObject& root = scene.CreateGameObject(name);
        root.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
        animator = root.AddComponent<Platform::Engine::Animator>();
        variant = root.AddComponent<FakeCustomizableAvatarVariant>();
        const auto bone = [&](Bone which, HumanBodyBones role, Transform& parent, Vector3 local) {
            GameObject& object = scene.CreateGameObject("Bone");
            object.GetTransform().SetParent(&parent, false);
            object.GetTransform().SetLocalPosition(local);
            animator->SetBoneTransform(role, &object.GetTransform());
            bones[which] = &object.GetTransform();
        };
        bone(Hips, HumanBodyBones::Hips, root.GetTransform(), {0, 1, 0});
        bone(Spine, HumanBodyBones::Spine, *bones[Hips], {0, 0.25f, 0});
        bone(Neck, HumanBodyBones::Neck, *bones[Spine], {0, 0.25f, 0});
        bone(Head, HumanBodyBones::Head, *bones[Neck], {0, 0.125f, 0});
        bone(LeftEye, HumanBodyBones::LeftEye, *bones[Head], {-0.0625f, 0.125f, 0.125f});
        bone(LeftShoulder, HumanBodyBones::LeftShoulder, *bones[Spine], {-0.125f, 0.25f, 0});
        bone(LeftUpperLeg, HumanBodyBones::LeftUpperLeg, *bones[Hips], {-0.125f, 0, 0});
        bone(LeftLowerLeg, HumanBodyBones::LeftLowerLeg, *bones[LeftUpperLeg], {0, -0.5f, 0});
        bone(LeftFoot, HumanBodyBones::LeftFoot, *bones[LeftLowerLeg], {0, -0.375f, 0});
        GameObject& bodyObject = scene.CreateGameObject("SM_Chr_Kid_Body");
        bodyObject.GetTransform().SetParent(&root.GetTransform(), false);
        body = bodyObject.AddComponent<SkinnedMeshRenderer>();
        body->SetBones(bones);
        body->SetSharedMesh(SkinnedMesh(vertices));
        variant->Body = body;
        variant->ModelAnimator = animator;
        variant->FeetBones = {bones[LeftFoot]};
    }

    FakeCustomizableAvatarVariant* variant = nullptr;
    Platform::Engine::Animator* animator = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    std::array<Transform*, BoneCount> bones{};
};

// A character's active model: its body renderer shows the model's own mesh.
struct Model {
    Model(Platform::Engine::Scene& scene, const char* name) {
        GameObject& root = scene.CreateGameObject(name);
        variant = root.AddComponent<FakeCustomizableAvatarVariant>();
        GameObject& bodyObject = scene.CreateGameObject("SM_Chr_Kid_Body");
        bodyObject.GetTransform().SetParent(&root.GetTransform(), false);
        body = bodyObject.AddComponent<SkinnedMeshRenderer>();
        ownMesh = SkinnedMesh({{{0, 1, 0}, {{Hips, 1.0f}}}}, "OwnBody");
        body->SetSharedMesh(ownMesh);
        variant->Body = body;
    }

    FakeCustomizableAvatarVariant* variant = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    std::shared_ptr<const Mesh> ownMesh;
};

struct BodyMeshWorld {
    BodyMeshWorld() {
        Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        Scene = &Engine.Get().Scenes().LoadScene("World");
    }

    Platform::Testing::SteppedEngine Engine;
    Platform::Engine::Scene* Scene = nullptr;
    Platform::Testing::ScopedRecordingLogHandler Logs;
};

AvatarMeshAdjustmentFactors Unchanged() { return {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}; }

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct VertexCase {
    const char* name;
    SkinVertex vertex;
    AvatarMeshAdjustmentFactors factors;
    Vector3 expected;
};

// Factors in their order: body size, head roundness, face narrowness, neck-shoulder-upper
// arm, hips, legs. Expected positions are in mesh space, worked out by hand from the
// bones above (neck at 1.5, eyes at 1.75, so the head's share peaks at 1.75 and ends at 2).
TEST(AvatarBodyMeshModifier, EachRegionMovesItsVerticesAboutTheirMainBone) {
    const VertexCase cases[] = {
        {"a body vertex moves a quarter further from its bone in every axis",
         {{0.25f, 1.5f, 0.125f}, {{Spine, 1.0f}}},
         {1.25f, 1, 1, 1, 1, 1},
         {0.3125f, 1.5625f, 0.15625f}},
        {"of two equal largest weights the lower slot's bone leads",
         {{0.25f, 1.5f, 0.125f}, {{Spine, 0.5f}, {LeftFoot, 0.5f}}},
         {1.25f, 1, 1, 1, 1, 1},
         {0.3125f, 1.5625f, 0.15625f}},
        {"a later slot leads only when strictly heavier",
         {{0.25f, 1.5f, 0.125f}, {{LeftFoot, 0.5f}, {Spine, 0.5f}}},
         {1.25f, 1, 1, 1, 1, 1},
         {0.25f, 1.5f, 0.125f}},
        {"a feet vertex never moves",
         {{-0.125f, 0.0625f, 0.125f}, {{LeftFoot, 1.0f}}},
         {1.25f, 1.3f, 0.9f, 1.2f, 1.1f, 0.9f},
         {-0.125f, 0.0625f, 0.125f}},
        {"a hip vertex is scaled again in width and height",
         {{0.125f, 1.125f, 0.125f}, {{Hips, 1.0f}}},
         {1.25f, 1, 1, 1, 0.9f, 1},
         {0.140625f, 1.140625f, 0.15625f}},
        {"a leg vertex is scaled in width and depth",
         {{-0.25f, 0.75f, 0.125f}, {{LeftUpperLeg, 1.0f}}},
         {1, 1, 1, 1, 1, 1.1f},
         {-0.2625f, 0.75f, 0.1375f}},
        {"a shoulder vertex takes the body size and then the shoulders'",
         {{-0.25f, 1.5f, 0.125f}, {{LeftShoulder, 1.0f}}},
         {1.25f, 1, 1, 1.2f, 1, 1},
         {-0.3125f, 1.5f, 0.1875f}},
        {"a head vertex at eye height keeps its size and narrows",
         {{0.125f, 1.75f, 0.125f}, {{Head, 1.0f}}},
         {1.25f, 1.3f, 0.9f, 1, 1, 1},
         {0.1125f, 1.75f, 0.125f}},
        {"a head vertex halfway to the eyes takes part of the roundness",
         {{0.125f, 1.625f, 0.125f}, {{Head, 1.0f}}},
         {1, 1.3f, 0.9f, 1, 1, 1},
         {0.1223852f, 1.625f, 0.125f}},
        {"a head vertex at the top takes nearly the full roundness, a third of its rise",
         {{0.125f, 2.0f, 0.125f}, {{Head, 1.0f}}},
         {1, 1.3f, 0.9f, 1, 1, 1},
         {0.14625f, 2.0375f, 0.125f}},
        {"a head vertex above the top keeps the full roundness",
         {{0.125f, 2.125f, 0.125f}, {{Head, 1.0f}}},
         {1, 1.3f, 0.9f, 1, 1, 1},
         {0.14625f, 2.175f, 0.125f}},
        {"a head vertex at the neck has no share and is not narrowed",
         {{0.125f, 1.5f, 0.125f}, {{Head, 1.0f}}},
         {1, 1.3f, 0.9f, 1, 1, 1},
         {0.125f, 1.5f, 0.125f}},
        {"a head vertex below the neck has no share",
         {{0.125f, 1.375f, 0.125f}, {{Head, 1.0f}}},
         {1, 1.3f, 0.9f, 1, 1, 1},
         {0.125f, 1.375f, 0.125f}},
        {"an eye lies below the head and takes no body size",
         {{-0.0625f, 1.75f, 0.1875f}, {{LeftEye, 1.0f}}},
         {1.25f, 1.3f, 0.9f, 1, 1, 1},
         {-0.05625f, 1.75f, 0.1875f}},
        {"all factors 1 leave a head vertex in place",
         {{0.125f, 1.875f, 0.125f}, {{Head, 1.0f}}},
         Unchanged(),
         {0.125f, 1.875f, 0.125f}},
        {"all factors 1 leave a body vertex in place",
         {{0.25f, 1.5f, 0.125f}, {{Spine, 1.0f}}},
         Unchanged(),
         {0.25f, 1.5f, 0.125f}},
    };
    for (const VertexCase& c : cases) {
        SCOPED_TRACE(c.name);
        BodyMeshWorld world;
        SyntheticAvatar base(*world.Scene, "Kid_Base", {c.vertex});
        Model model(*world.Scene, "Ada");
        AvatarBodyMeshModifier modifier;
        modifier.ModifyAvatarMesh(*base.variant, *model.variant, c.factors);
        const auto shown = model.body->GetSharedMesh();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown, modifier.GetGeneratedMesh());
        ASSERT_EQ(shown->vertices.size(), 1u);
        ExpectNear(shown->vertices[0], c.expected);
        ExpectNear(base.body->GetSharedMesh()->vertices[0], c.vertex.position);
        EXPECT_TRUE(world.Logs.Lines(LogType::Error).empty());
    }
}

// A triangle of body vertices, one of hips and one of the head.
std::vector<SkinVertex> SmallBody() {
    return {{{0.25f, 1.5f, 0.125f}, {{Spine, 1.0f}}},
            {{-0.25f, 1.5f, 0.125f}, {{Spine, 1.0f}}},
            {{0.0f, 1.625f, -0.125f}, {{Spine, 1.0f}}},
            {{0.125f, 1.125f, 0.125f}, {{Hips, 1.0f}}},
            {{0.125f, 1.75f, 0.125f}, {{Head, 1.0f}}}};
}

// The generated mesh is a reshaped copy: bounds round the moved vertices, normals square to
// the moved triangle, the base's skin kept, the base's own mesh untouched; every move lets
// the previous mesh go.
TEST(AvatarBodyMeshModifier, EachMoveGeneratesAFreshMeshWithItsBoundsAndNormalsAndLetsThePreviousGo) {
    BodyMeshWorld world;
    SyntheticAvatar base(*world.Scene, "Kid_Base", SmallBody());
    Model model(*world.Scene, "Ada");
    AvatarBodyMeshModifier modifier;
    modifier.ModifyAvatarMesh(*base.variant, *model.variant, {1.25f, 1, 1, 1, 1, 1});
    const std::weak_ptr<const Mesh> first = modifier.GetGeneratedMesh();
    ASSERT_EQ(model.body->GetSharedMesh(), first.lock());
    {
        const auto shown = first.lock();
        EXPECT_EQ(shown->Validate(), "");
        EXPECT_EQ(shown->boneWeights.size(), 5u);
        EXPECT_EQ(shown->bindposes.size(), static_cast<std::size_t>(BoneCount));
        ExpectNear(shown->bounds.GetMax(), {0.3125f, 1.75f, 0.15625f});
        ExpectNear(shown->bounds.GetMin(), {-0.3125f, 1.15625f, -0.15625f});
        // The base's normals all point up; the generated triangle's are square to its moved edges.
        const auto along = [&](std::size_t from, std::size_t to) {
            return shown->vertices[to] - shown->vertices[from];
        };
        EXPECT_NEAR(Vector3::Dot(shown->normals[0], along(0, 1)), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(shown->normals[0], along(0, 2)), 0.0f, 1e-5f);
        EXPECT_NEAR(shown->normals[0].Magnitude(), 1.0f, 1e-5f);
    }
    modifier.ModifyAvatarMesh(*base.variant, *model.variant, Unchanged());
    EXPECT_TRUE(first.expired()) << "one generated mesh per avatar";
    const std::weak_ptr<const Mesh> second = modifier.GetGeneratedMesh();
    modifier.ModifyAvatarMesh(*base.variant, *model.variant, {1.25f, 1, 1, 1, 0.5f, 1});
    EXPECT_TRUE(second.expired());
    ExpectNear(model.body->GetSharedMesh()->vertices[3], {0.078125f, 1.078125f, 0.15625f});
    ExpectNear(base.body->GetSharedMesh()->vertices[3], {0.125f, 1.125f, 0.125f});
}

// Slider moves reuse the weights; another base works them out again, and so does coming
// back to the first, and a base mesh swapped on its renderer.
TEST(AvatarBodyMeshModifier, WeightsAreWorkedOutOncePerBaseMesh) {
    BodyMeshWorld world;
    SyntheticAvatar first(*world.Scene, "Kid_First", SmallBody());
    SyntheticAvatar second(*world.Scene, "Kid_Second", {{{0.25f, 1.5f, 0.125f}, {{Spine, 1.0f}}}});
    Model model(*world.Scene, "Ada");
    AvatarBodyMeshModifier modifier;
    for (const float size : {1.0f, 1.1f, 1.2f, 0.9f})
        modifier.ModifyAvatarMesh(*first.variant, *model.variant, {size, 1, 1, 1, 1, 1});
    EXPECT_EQ(modifier.WeightComputations(), 1);
    modifier.ModifyAvatarMesh(*second.variant, *model.variant, Unchanged());
    EXPECT_EQ(modifier.WeightComputations(), 2);
    EXPECT_EQ(model.body->GetSharedMesh()->vertices.size(), 1u);
    modifier.ModifyAvatarMesh(*first.variant, *model.variant, Unchanged());
    EXPECT_EQ(modifier.WeightComputations(), 3);
    EXPECT_EQ(model.body->GetSharedMesh()->vertices.size(), 5u);

    first.body->SetSharedMesh(
        SkinnedMesh({{{0.125f, 1.125f, 0.125f}, {{Hips, 1.0f}}}, {{0.125f, 1.25f, 0.125f}, {{Hips, 1.0f}}}}));
    modifier.ModifyAvatarMesh(*first.variant, *model.variant, {1.25f, 1, 1, 1, 1, 1});
    EXPECT_EQ(modifier.WeightComputations(), 4);
    ASSERT_EQ(model.body->GetSharedMesh()->vertices.size(), 2u) << "the renderer's new mesh, not the one cached";
    ExpectNear(model.body->GetSharedMesh()->vertices[1], {0.15625f, 1.3125f, 0.15625f});
}

// A call that names a new base and then fails keeps no weights for it: the next call on
// that base works them out rather than reshaping the last base's mesh.
TEST(AvatarBodyMeshModifier, AFailedCallLeavesNoWeightsForTheBaseItNamed) {
    BodyMeshWorld world;
    SyntheticAvatar first(*world.Scene, "Kid_First", SmallBody());
    SyntheticAvatar second(*world.Scene, "Kid_Second", {{{0.25f, 1.5f, 0.125f}, {{Spine, 1.0f}}}});
    Model model(*world.Scene, "Ada");
    FakeCustomizableAvatarVariant* bodiless =
        world.Scene->CreateGameObject("Bodiless").AddComponent<FakeCustomizableAvatarVariant>();
    AvatarBodyMeshModifier modifier;
    modifier.ModifyAvatarMesh(*first.variant, *model.variant, Unchanged());
    modifier.ModifyAvatarMesh(*second.variant, *bodiless, Unchanged());
    modifier.ModifyAvatarMesh(*second.variant, *model.variant, Unchanged());
    EXPECT_EQ(model.body->GetSharedMesh()->vertices.size(), 1u) << "the second base's body";
}

// Without a body renderer on either side, or a mesh on the base's, the call is logged and
// the model shows its own mesh again, even after an earlier reshaping.
TEST(AvatarBodyMeshModifier, AMissingBodyIsLoggedAndTheModelKeepsItsOwnMesh) {
    enum class Missing { BaseRenderer, TargetRenderer, BaseMesh };
    for (const Missing missing : {Missing::BaseRenderer, Missing::TargetRenderer, Missing::BaseMesh}) {
        SCOPED_TRACE(static_cast<int>(missing));
        BodyMeshWorld world;
        SyntheticAvatar base(*world.Scene, "Kid_Base", SmallBody());
        Model model(*world.Scene, "Ada");
        AvatarBodyMeshModifier modifier;
        modifier.ModifyAvatarMesh(*base.variant, *model.variant, {1.25f, 1, 1, 1, 1, 1});
        ASSERT_NE(model.body->GetSharedMesh(), model.ownMesh);
        if (missing == Missing::BaseRenderer) base.variant->Body.Reset();
        if (missing == Missing::TargetRenderer) model.variant->Body.Reset();
        if (missing == Missing::BaseMesh) base.body->SetSharedMesh(nullptr);
        modifier.ModifyAvatarMesh(*base.variant, *model.variant, {1.25f, 1, 1, 1, 1, 1});
        EXPECT_EQ(model.body->GetSharedMesh(), model.ownMesh);
        EXPECT_EQ(world.Logs.Count(LogType::Error, MissingRenderer), 1u);
    }
}

// A factor that is no number reshapes nothing: the model keeps its own mesh, logged.
TEST(AvatarBodyMeshModifier, AFactorThatIsNoNumberKeepsTheModelsOwnMesh) {
    BodyMeshWorld world;
    SyntheticAvatar base(*world.Scene, "Kid_Base", SmallBody());
    Model model(*world.Scene, "Ada");
    AvatarBodyMeshModifier modifier;
    for (const float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        modifier.ModifyAvatarMesh(*base.variant, *model.variant, {1, 1, 1, 1, bad, 1});
        EXPECT_EQ(model.body->GetSharedMesh(), model.ownMesh);
    }
    EXPECT_TRUE(world.Logs.Contains(LogType::Error, "not a finite number"));
}

// The model's own mesh comes back on restore, on every change of model, and never on a
// model other than the one it came from.
TEST(AvatarBodyMeshModifier, RestorePutsEachModelsOwnMeshBackOnItAlone) {
    BodyMeshWorld world;
    SyntheticAvatar base(*world.Scene, "Kid_Base", SmallBody());
    Model first(*world.Scene, "Ada");
    Model second(*world.Scene, "AdaOtherModel");
    AvatarBodyMeshModifier modifier;
    modifier.RestoreOldMeshOnTarget();
    EXPECT_EQ(first.body->GetSharedMesh(), first.ownMesh) << "nothing to restore yet";

    modifier.ModifyAvatarMesh(*base.variant, *first.variant, Unchanged());
    modifier.RestoreOldMeshOnTarget();
    EXPECT_EQ(first.body->GetSharedMesh(), first.ownMesh);
    // A mesh the model takes afterwards is its own business: a second restore keeps it.
    const auto later = SkinnedMesh({{{0, 1, 0}, {{Hips, 1.0f}}}}, "LaterBody");
    first.body->SetSharedMesh(later);
    modifier.RestoreOldMeshOnTarget();
    EXPECT_EQ(first.body->GetSharedMesh(), later);
    first.body->SetSharedMesh(first.ownMesh);

    modifier.ModifyAvatarMesh(*base.variant, *first.variant, Unchanged());
    modifier.ModifyAvatarMesh(*base.variant, *second.variant, Unchanged());
    EXPECT_EQ(first.body->GetSharedMesh(), first.ownMesh) << "the model left behind";
    EXPECT_EQ(second.body->GetSharedMesh(), modifier.GetGeneratedMesh());

    // A later call for the first model with a base without a body fails before taking its
    // mesh: the second model's mesh must not end up on the first.
    auto* bodiless = world.Scene->CreateGameObject("Bodiless").AddComponent<FakeCustomizableAvatarVariant>();
    modifier.ModifyAvatarMesh(*bodiless, *first.variant, Unchanged());
    EXPECT_EQ(second.body->GetSharedMesh(), second.ownMesh);
    modifier.RestoreOldMeshOnTarget();
    EXPECT_EQ(first.body->GetSharedMesh(), first.ownMesh);

    // A model destroyed while reshaped: restoring goes on safely, and its mesh reaches no
    // other model, even through a call that fails before taking that model's own.
    modifier.ModifyAvatarMesh(*base.variant, *first.variant, Unchanged());
    GameObject::DestroyImmediate(first.body->GetGameObject());
    modifier.RestoreOldMeshOnTarget();
    modifier.ModifyAvatarMesh(*bodiless, *second.variant, Unchanged());
    modifier.RestoreOldMeshOnTarget();
    EXPECT_EQ(second.body->GetSharedMesh(), second.ownMesh);
    modifier.ModifyAvatarMesh(*base.variant, *second.variant, Unchanged());
    EXPECT_EQ(second.body->GetSharedMesh(), modifier.GetGeneratedMesh());
    modifier.RestoreOldMeshOnTarget();
    EXPECT_EQ(second.body->GetSharedMesh(), second.ownMesh);
}

// A base without the bones the head is measured by, or with its neck and eye at one height,
// gets no head step (its face is not narrowed either) while the rest of the body is still
// reshaped; that base is reported once among the reshapers of one factory.
TEST(AvatarBodyMeshModifier, ABaseWhoseHeadCannotBeMeasuredGetsNoHeadStepReportedOnce) {
    enum class Rig { Whole, NoHead, NoNeck, NoLeftEye, EyeAtNeckHeight };
    struct RigCase {
        Rig rig;
        Vector3 expectedHead;
        bool reported;
    };
    const RigCase cases[] = {
        {Rig::Whole, {0.1125f, 1.75f, 0.125f}, false},         {Rig::NoHead, {0.125f, 1.75f, 0.125f}, true},
        {Rig::NoNeck, {0.125f, 1.75f, 0.125f}, true},          {Rig::NoLeftEye, {0.125f, 1.75f, 0.125f}, true},
        {Rig::EyeAtNeckHeight, {0.125f, 1.75f, 0.125f}, true},
    };
    for (const RigCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rig));
        BodyMeshWorld world;
        SyntheticAvatar base(*world.Scene, "Kid_Base", SmallBody());
        if (c.rig == Rig::NoHead) base.animator->SetBoneTransform(HumanBodyBones::Head, nullptr);
        if (c.rig == Rig::NoNeck) base.animator->SetBoneTransform(HumanBodyBones::Neck, nullptr);
        if (c.rig == Rig::NoLeftEye) base.animator->SetBoneTransform(HumanBodyBones::LeftEye, nullptr);
        if (c.rig == Rig::EyeAtNeckHeight) base.bones[LeftEye]->SetLocalPosition({-0.0625f, -0.125f, 0.125f});
        SyntheticAvatar other(*world.Scene, "Kid_Other", SmallBody());
        other.animator->SetBoneTransform(HumanBodyBones::Neck, nullptr);
        Model ada(*world.Scene, "Ada");
        Model ben(*world.Scene, "Ben");
        AvatarBodyMeshModifierFactory factory;
        const auto adas = factory.Create();
        const auto bens = factory.Create();
        for (int move = 0; move < 2; ++move) {
            adas->ModifyAvatarMesh(*base.variant, *ada.variant, {1, 1.3f, 0.9f, 1, 1, 1});
            adas->ModifyAvatarMesh(*base.variant, *ada.variant, {1.25f, 1.3f, 0.9f, 1, 1, 1});
            bens->ModifyAvatarMesh(*other.variant, *ben.variant, {1, 1.3f, 0.9f, 1, 1, 1});
            bens->ModifyAvatarMesh(*base.variant, *ben.variant, {1, 1.3f, 0.9f, 1, 1, 1});
        }
        ExpectNear(ben.body->GetSharedMesh()->vertices[4], c.expectedHead);
        ExpectNear(ada.body->GetSharedMesh()->vertices[0], {0.3125f, 1.5625f, 0.15625f});
        const auto reports = world.Logs.Lines(LogType::Warning);
        std::size_t ofBase = 0;
        std::size_t ofOther = 0;
        for (const auto& line : reports) {
            if (line.Message.find("Base avatar Kid_Base ") == 0) ++ofBase;
            if (line.Message.find("Base avatar Kid_Other ") == 0) ++ofOther;
        }
        EXPECT_EQ(ofBase, c.reported ? 1u : 0u);
        EXPECT_EQ(ofOther, 1u);
    }
}

// Without a Head bone the head is no region of its own: its vertices follow the body size
// like any other bone's, still without the face narrowing.
TEST(AvatarBodyMeshModifier, WithoutAHeadBoneTheHeadFollowsTheBodySize) {
    BodyMeshWorld world;
    SyntheticAvatar base(*world.Scene, "Kid_Base", SmallBody());
    base.animator->SetBoneTransform(HumanBodyBones::Head, nullptr);
    Model model(*world.Scene, "Ada");
    AvatarBodyMeshModifier modifier;
    modifier.ModifyAvatarMesh(*base.variant, *model.variant, {1.25f, 1.3f, 0.9f, 1, 1, 1});
    // About the head bone at (2, 1.625, 0): (0.125, 0.125, 0.125) grows by a quarter.
    ExpectNear(model.body->GetSharedMesh()->vertices[4], {0.15625f, 1.78125f, 0.15625f});
}

// The figure of the character layer as base and model: same skin, the feet where they
// were, a larger body, and its renderer skins the generated mesh.
TEST(AvatarBodyMeshModifier, ReshapesTheCharacterFigure) {
    BodyMeshWorld world;
    const auto figure = [&](const char* name) {
        GameObject& character = world.Scene->CreateGameObject(name);
        Platform::Character::CharacterFigure& built = Platform::Character::CharacterFigure::Build(character);
        auto* variant = character.AddComponent<FakeCustomizableAvatarVariant>();
        variant->Body = character.GetComponentInChildren<SkinnedMeshRenderer>();
        variant->ModelAnimator = built.GetAnimator();
        variant->FeetBones = {built.GetAnimator()->GetBoneTransform(HumanBodyBones::LeftFoot),
                              built.GetAnimator()->GetBoneTransform(HumanBodyBones::RightFoot)};
        return variant;
    };
    FakeCustomizableAvatarVariant* base = figure("Kid_Base");
    FakeCustomizableAvatarVariant* ada = figure("Ada");
    const std::shared_ptr<const Mesh> own = ada->Body.Get()->GetSharedMesh();
    AvatarBodyMeshModifier modifier;
    modifier.ModifyAvatarMesh(*base, *ada, {1.25f, 1.2f, 0.95f, 1.1f, 1.05f, 0.95f});
    const auto source = base->Body.Get()->GetSharedMesh();
    const auto shown = ada->Body.Get()->GetSharedMesh();
    ASSERT_EQ(shown->vertices.size(), source->vertices.size());
    EXPECT_EQ(shown->Validate(), "");
    const int leftFoot = static_cast<int>(HumanBodyBones::LeftFoot);
    const int rightFoot = static_cast<int>(HumanBodyBones::RightFoot);
    for (std::size_t v = 0; v < source->vertices.size(); ++v) {
        const int bone = source->boneWeights[v].MainBoneIndex();
        if (bone == leftFoot || bone == rightFoot) ExpectNear(shown->vertices[v], source->vertices[v]);
    }
    EXPECT_GT(shown->bounds.extents.x, source->bounds.extents.x);
    EXPECT_GT(shown->bounds.extents.y, source->bounds.extents.y);
    Mesh baked;
    EXPECT_EQ(ada->Body.Get()->BakeMesh(baked), "");
    EXPECT_TRUE(world.Logs.Lines(LogType::Warning).empty());
    modifier.RestoreOldMeshOnTarget();
    EXPECT_EQ(ada->Body.Get()->GetSharedMesh(), own);
}

// The module scope gives each avatar a reshaper of its own unless one is registered.
TEST(AvatarBodyMeshModifier, TheModuleScopeRegistersTheFactory) {
    BodyMeshWorld world;
    Platform::Di::ContainerBuilder builder;
    AvatarCustomizationModuleLifetimeScope::Configure(builder, std::nullopt, nullptr);
    const auto container = builder.Build();
    const auto factory = container->Resolve<IAvatarBodyMeshModifierFactory>();
    ASSERT_NE(std::dynamic_pointer_cast<AvatarBodyMeshModifierFactory>(factory), nullptr);
    const auto first = factory->Create();
    const auto second = factory->Create();
    EXPECT_NE(std::dynamic_pointer_cast<AvatarBodyMeshModifier>(first), nullptr);
    EXPECT_NE(first, second);
    container->Dispose();
}

}  // namespace
}  // namespace Game::Avatar
