/*
 * Checks how a mesh follows its bones by baking it and comparing the result with positions worked
 * out by hand. The fixture gives each of its tests a fresh engine, scene, skeleton and mesh; a
 * test then moves, swaps or destroys bones and bakes again. Calls that can refuse their input
 * return a string, empty on success and otherwise holding the reason, so the tests compare with ""
 * or search for a phrase. The later tests need no scene and work on bone weights, bounds and
 * normals directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

// A comparison with NaN is false, so a check such as "less than zero" alone would let it through;
// the weight table below feeds in both values to show that they are refused.
constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// The tolerance is absolute, which suits the small coordinates used here. Each axis has its own
// non-fatal check, so one run reports every axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Slots 2 and 3 stay at bone 0 with weight 0, as does slot 1 when only one bone is given. Nothing
// is normalised here: Weight(0, 2, 1, 2) keeps its 2 and 2 until SetBoneWeights turns them into
// halves.
BoneWeight Weight(int a, float wa, int b = 0, float wb = 0.0f) {
    BoneWeight weight;
    weight.boneIndices = {a, b, 0, 0};
    weight.weights = {wa, wb, 0.0f, 0.0f};
    return weight;
}

// A mesh of three vertices on two bones, as modelled: the lower bone at the origin, the
// upper one 2 up. Vertex 0 follows the lower bone, vertex 1 the upper one and vertex 2,
// between them, both half and half. Its bind poses are the bones' world-to-local
// matrices where they stood when it was modelled.
class TwoBoneMesh : public ::testing::Test {
protected:
    TwoBoneMesh() {
        engine.Get().Scenes().RegisterScene("Scenes/Skin.scene", [](Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Skin.scene");
        GameObject& character = scene->CreateGameObject("Character");
        lower = &scene->CreateGameObject("Lower").GetTransform();
        lower->SetParent(&character.GetTransform(), false);
        upper = &scene->CreateGameObject("Upper").GetTransform();
        upper->SetParent(lower, false);
        // Must come before the bind poses are taken below, since they record where the bones stand
        // at that moment.
        upper->SetLocalPosition({0, 2, 0});

        auto built = std::make_shared<Mesh>();
        built->name = "TwoBones";
        built->vertices = {{1, 0, 0}, {1, 2, 0}, {1, 1, 0}};
        built->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
        built->uv = {{0, 0}, {0, 1}, {1, 0}};
        built->triangles = {0, 1, 2};
        // A bind pose carries a vertex from the mesh into its bone's space: vertex 1 at (1, 2, 0)
        // becomes (1, 0, 0) for the upper bone at (0, 2, 0). Moving that bone to (0, 3, 0) then
        // puts the vertex at (1, 3, 0).
        built->bindposes = {lower->GetWorldToLocalMatrix(), upper->GetWorldToLocalMatrix()};
        // Set after the vertices and bind poses, because the weights are checked against the
        // number of both. A non-fatal check is needed, as gtest's ASSERT macros return from the
        // function and cannot be used in a constructor.
        EXPECT_EQ(built->SetBoneWeights({Weight(0, 1), Weight(1, 1), Weight(0, 0.5f, 1, 0.5f)}), "");
        mesh = built;

        skin = character.AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        // The order must match the bind poses and the indices in the weights: slot 0 is the lower
        // bone, slot 1 the upper one.
        Transform* bones[] = {lower, upper};
        skin->SetBones(bones);
    }

    // For tests that expect the bake to succeed; a refusal is recorded as a failure, with the
    // reason shown, and the mesh is returned all the same.
    Mesh Baked() const {
        Mesh baked;
        EXPECT_EQ(skin->BakeMesh(baked), "");
        return baked;
    }

    // Declared first, so it is destroyed after the other members. The raw pointers below refer to
    // objects in its scene and own nothing.
    Testing::SteppedEngine engine;
    Scene* scene = nullptr;
    Transform* lower = nullptr;
    Transform* upper = nullptr;
    // Const, so a test can compare the modelled values with baked ones but cannot edit them by
    // accident.
    std::shared_ptr<const Mesh> mesh;
    SkinnedMeshRenderer* skin = nullptr;
};

// With each bone where it stood when its bind pose was taken, the bone's matrix and its bind pose
// cancel out, so every vertex must come back unchanged.
TEST_F(TwoBoneMesh, InItsBindPoseTheMeshStaysAsModelled) {
    const Mesh baked = Baked();
    for (std::size_t v = 0; v < mesh->vertices.size(); ++v) ExpectNear(baked.vertices[v], mesh->vertices[v], "vertex");
    // The box is that of the baked vertices: x is 1 for all three and y runs from 0 to 2.
    ExpectNear(baked.bounds.GetMin(), {1, 0, 0}, "bounds min");
    ExpectNear(baked.bounds.GetMax(), {1, 2, 0}, "bounds max");
}

// Each move of the upper bone takes its own vertex all the way, the lower bone's vertex
// nowhere, and the half-and-half vertex half way between where each bone would put it.
TEST_F(TwoBoneMesh, AVertexFollowsItsBonesByTheirWeights) {
    struct Case {
        const char* name;
        Vector3 upperPosition;
        Vector3 upperEuler;
        Vector3 upperVertex;
        Vector3 middleVertex;
        Vector3 upperNormal;
    };
    // The middle vertex is the mean of two places. Moved 2 forward, it would be at (1, 1, 2) with
    // the upper bone and (1, 1, 0) with the lower, hence (1, 1, 1); moved 1 up, it lies between
    // (1, 2, 0) and (1, 1, 0), hence (1, 1.5, 0).
    const Case cases[] = {
        {"moved 2 forward", {0, 2, 2}, {0, 0, 0}, {1, 2, 2}, {1, 1, 1}, {1, 0, 0}},
        {"moved 1 up", {0, 3, 0}, {0, 0, 0}, {1, 3, 0}, {1, 1.5f, 0}, {1, 0, 0}},
        // A quarter turn about z at the upper bone: its vertex 1 to the right goes 1 up;
        // the middle one, 1 right of and 1 below the upper bone, would go to (1, 3) with
        // it and stay at (1, 1) with the lower bone.
        {"turned about z", {0, 2, 0}, {0, 0, 90}, {0, 3, 0}, {1, 2, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Position and rotation are both set outright, so no case inherits anything from the one
        // before.
        upper->SetLocalPosition(c.upperPosition);
        upper->SetLocalRotation(Quaternion::Euler(c.upperEuler.x, c.upperEuler.y, c.upperEuler.z));
        const Mesh baked = Baked();
        ExpectNear(baked.vertices[0], {1, 0, 0}, "the lower bone's vertex");
        ExpectNear(baked.vertices[1], c.upperVertex, "the upper bone's vertex");
        ExpectNear(baked.vertices[2], c.middleVertex, "the half-and-half vertex");
        ExpectNear(baked.normals[1], c.upperNormal, "the upper vertex's normal");
        // In the turned case the blend of (1, 0, 0) and (0, 1, 0) is (0.5, 0.5, 0), only about
        // 0.71 long, so it has to be normalised after mixing.
        EXPECT_NEAR(baked.normals[2].Magnitude(), 1.0f, 1e-4f) << "a mixed normal is unit length";
    }
}

TEST_F(TwoBoneMesh, TheBakedMeshIsInTheRenderersOwnSpaceAndTheSharedMeshIsNeverChanged) {
    // The bones are children of the character and travel with it, so relative to the renderer
    // nothing has moved.
    skin->GetTransform().SetPosition({10, 0, 0});
    const Mesh baked = Baked();
    ExpectNear(baked.vertices[1], {1, 2, 0}, "bones under the renderer move with it");

    // Keeping its world place, the lower bone stays at x = 10 while the renderer goes on to 20.
    // Vertex 0 is then at 11 in the world, which is -9 as seen from the renderer.
    lower->SetParent(nullptr, true);
    skin->GetTransform().SetPosition({20, 0, 0});
    const Mesh apart = Baked();
    ExpectNear(apart.vertices[0], {-9, 0, 0}, "bones elsewhere: the vertex relative to the renderer");
    ExpectNear(mesh->vertices[0], {1, 0, 0}, "shared mesh");
}

TEST_F(TwoBoneMesh, AMeshThatCannotBeSkinnedIsRefusedWithTheReasonAndLeavesTheBakeAlone) {
    Mesh baked;
    // A marker: if a refused bake wrote to its output, the name checked at the end would be likely
    // to show it.
    baked.name = "before";
    Transform* one[] = {lower};
    skin->SetBones(one);
    EXPECT_NE(skin->BakeMesh(baked).find("1 bones for 2 bind poses"), std::string::npos);
    Transform* both[] = {lower, upper};
    // The full set is restored first, so that the count matches again and the missing bone is what
    // gets reported.
    skin->SetBones(both);
    GameObject::DestroyImmediate(upper->GetGameObject());
    EXPECT_NE(skin->BakeMesh(baked).find("bone 1 is gone"), std::string::npos);
    // The upper bone is still gone, yet the missing mesh is the reason given.
    skin->SetSharedMesh(nullptr);
    EXPECT_NE(skin->BakeMesh(baked).find("no mesh"), std::string::npos);
    EXPECT_EQ(baked.name, "before");
}

TEST_F(TwoBoneMesh, BonesAreFoundByNameAndTheOwnMaterialIsThisRenderersAlone) {
    // The index is the position in the array given to SetBones; a name that no bone has gives -1.
    EXPECT_EQ(skin->GetBoneIndex("Upper"), 1);
    EXPECT_EQ(skin->GetBoneIndex("Head"), -1);

    auto shared = std::make_shared<Material>();
    shared->name = "Skin";
    shared->color = Color::Red();
    skin->SetSharedMaterial(shared);
    auto* other = scene->CreateGameObject("Other").AddComponent<SkinnedMeshRenderer>();
    other->SetSharedMaterial(shared);
    // The first call gives this renderer a material of its own and later calls return the same
    // one. From then on GetSharedMaterial returns it too, so it reads blue here, while the
    // original stays red and remains in use by the other renderer.
    const std::shared_ptr<Material> own = skin->GetMaterial();
    own->color = Color::Blue();
    EXPECT_EQ(skin->GetMaterial(), own) << "made once";
    EXPECT_EQ(skin->GetSharedMaterial()->color, Color::Blue());
    EXPECT_EQ(shared->color, Color::Red());
    EXPECT_EQ(other->GetSharedMaterial(), shared);
}

TEST_F(TwoBoneMesh, OnlyActiveEnabledRenderersAreListed) {
    // Fetches the list anew on each call, so every check sees the state after the latest change.
    const auto listed = [this] {
        const auto& all = SkinnedMeshRenderer::AllEnabled();
        return std::find(all.begin(), all.end(), skin) != all.end();
    };
    EXPECT_TRUE(listed());
    skin->SetEnabled(false);
    EXPECT_FALSE(listed());
    skin->SetEnabled(true);
    skin->GetGameObject().SetActive(false);
    EXPECT_FALSE(listed());
    skin->GetGameObject().SetActive(true);
    EXPECT_TRUE(listed());
    // The renderer goes with its object, so its pointer must not be used after this. The whole
    // list can be checked instead, because the fixture creates no other renderer.
    GameObject::DestroyImmediate(skin->GetGameObject());
    EXPECT_TRUE(SkinnedMeshRenderer::AllEnabled().empty());
}

TEST(BoneWeights, AreNormalisedOrRefusedWithTheVertexAndTheReason) {
    struct Case {
        const char* name;
        BoneWeight weight;
        std::string problem;  // empty: taken
        float first;          // the first weight once normalised
    };
    // Two slots may name the same bone and are not merged: the four weights of 1 become 0.25 each,
    // not two of 0.5.
    BoneWeight fourWays;
    fourWays.boneIndices = {0, 1, 0, 1};
    fourWays.weights = {1, 1, 1, 1};
    // The negative case adds up to 1, so a check of the sum alone would accept it. With two bind
    // poses, the valid bone indices are 0 and 1.
    const Case cases[] = {
        {"halves", Weight(0, 2, 1, 2), "", 0.5f},
        {"one bone", Weight(1, 0.25f), "", 1.0f},
        {"four slots", fourWays, "", 0.25f},
        {"index past the bones", Weight(0, 0.5f, 2, 0.5f), "vertex 1 names bone 2 of 2", 0},
        {"negative index", Weight(-1, 1), "vertex 1 names bone -1 of 2", 0},
        {"not a number", Weight(0, Nan, 1, 1), "vertex 1 has a weight that is not a finite number", 0},
        {"infinite", Weight(0, Infinity), "vertex 1 has a weight that is not a finite number", 0},
        {"negative weight", Weight(0, -0.5f, 1, 1.5f), "vertex 1 has a weight that is not a finite number", 0},
        {"all zero", Weight(0, 0), "vertex 1 has weights that add up to 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.name = "Arm";
        mesh.vertices = {{0, 0, 0}, {0, 1, 0}};
        mesh.normals = {{0, 1, 0}, {0, 1, 0}};
        mesh.uv = {{0, 0}, {0, 1}};
        mesh.bindposes = {Matrix4x4::Identity(), Matrix4x4::Identity()};
        // Vertex 0 is always valid, so a refusal has to name vertex 1, and it must also discard
        // the good weight that came before the bad one.
        const std::string problem = mesh.SetBoneWeights({Weight(0, 1), c.weight});
        if (c.problem.empty()) {
            EXPECT_EQ(problem, "");
            ASSERT_EQ(mesh.boneWeights.size(), 2u);
            const auto& w = mesh.boneWeights[1].weights;
            EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1.0f, 1e-6f);
            EXPECT_NEAR(w[0], c.first, 1e-6f);
            EXPECT_EQ(mesh.Validate(), "");
        } else {
            EXPECT_NE(problem.find("mesh Arm: " + c.problem), std::string::npos) << problem;
            EXPECT_TRUE(mesh.boneWeights.empty()) << "nothing taken";
            // Writing the field goes round SetBoneWeights, so Validate has to find the same
            // problem by itself.
            mesh.boneWeights = {Weight(0, 1), c.weight};
            EXPECT_NE(mesh.Validate().find(c.problem), std::string::npos) << "set directly, it cannot be drawn";
        }
    }
    Mesh counted;
    counted.vertices = {{0, 0, 0}};
    EXPECT_NE(counted.SetBoneWeights({}).find("0 bone weights for 1 vertices"), std::string::npos);
}

TEST(BoneWeights, TheMainBoneIsTheLargestWeightAndATieKeepsTheEarlierSlot) {
    struct Case {
        std::array<float, 4> weights;
        int slot;
    };
    const Case cases[] = {
        {{0.1f, 0.6f, 0.3f, 0.0f}, 1}, {{0.4f, 0.4f, 0.2f, 0.0f}, 0},     {{0.2f, 0.3f, 0.3f, 0.2f}, 1},
        {{0.0f, 0.0f, 0.0f, 1.0f}, 3}, {{0.25f, 0.25f, 0.25f, 0.25f}, 0},
    };
    for (const Case& c : cases) {
        BoneWeight weight;
        // Indices that start at 10 keep the slot and the bone apart: slot 1 must give bone 11, so
        // returning one for the other would fail.
        weight.boneIndices = {10, 11, 12, 13};
        weight.weights = c.weights;
        EXPECT_EQ(weight.MainSlot(), c.slot);
        EXPECT_EQ(weight.MainBoneIndex(), 10 + c.slot);
    }
}

TEST(MeshRecalculation, BoundsEncloseTheVerticesAndNormalsFollowTheFacesByArea) {
    Mesh mesh;
    // A mesh without vertices gets a box of zero size.
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds.GetSize(), Vector3::Zero());
    // An edge shared by a front face of area 2 facing +z and a side face of area 1
    // facing -x, two triangles each, and a vertex on no triangle.
    mesh.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, {0, 0, -1}, {0, 1, -1}, {5, 5, 5}};
    mesh.normals = {{}, {}, {}, {}, {}, {}, {0, 0, -1}};
    // The winding sets the facing: for 0, 1, 2 the edges (2, 0, 0) and (0, 1, 0) have the cross
    // product (0, 0, 2), facing +z with a length of twice the area. Summing such products weighs
    // each face by its area.
    mesh.triangles = {0, 1, 2, 1, 3, 2, 0, 2, 4, 2, 5, 4};
    mesh.RecalculateBounds();
    ExpectNear(mesh.bounds.GetMin(), {0, 0, -1}, "min");
    // The loose vertex at (5, 5, 5) counts towards the box although no triangle uses it.
    ExpectNear(mesh.bounds.GetMax(), {5, 5, 5}, "max");
    ExpectNear(mesh.bounds.center, {2.5f, 2.5f, 2}, "centre");

    mesh.RecalculateNormals();
    ExpectNear(mesh.normals[1], {0, 0, 1}, "only on the front face");
    ExpectNear(mesh.normals[4], {-1, 0, 0}, "only on the side face");
    // Vertex 0 is on one front triangle (area 1, +z) and one side triangle (area 0.5,
    // -x): their sum weighs the front twice.
    ExpectNear(mesh.normals[0], Vector3{-1, 0, 2}.Normalized(), "the shared corner, by area");
    ExpectNear(mesh.normals[6], {0, 0, -1}, "a loose vertex keeps its normal");
    // A zero normal has no direction to keep, so recalculating falls back to straight up.
    mesh.normals[6] = {};
    mesh.RecalculateNormals();
    ExpectNear(mesh.normals[6], {0, 1, 0}, "a loose vertex without one points up");
}

}  // namespace
}  // namespace Platform::Engine
