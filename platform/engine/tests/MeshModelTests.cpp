/*
 * Checks the built-in meshes, the validation of meshes and textures, and the static lists of
 * enabled renderers, lights and outlines. The list tests share a fixture that starts an engine and
 * loads an empty scene, to which they add their objects. None of them steps a frame, so enabling,
 * deactivating and destroying must update the lists at once, before the call returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Light.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Outline.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

// An extent of 0 marks the flat axis: the Plane's {5, 0, 5} means 10 by 10 with no height.
struct PrimitiveCase {
    PrimitiveType type;
    Vector3 extent;  // half the bounding box
};

TEST(PrimitiveMeshes, EveryShapeIsDrawableWithUnitNormalsAndTheEnginesSize) {
    const PrimitiveCase cases[] = {
        {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}},
        {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},   {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}}, {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        const auto mesh = Mesh::CreatePrimitive(c.type);
        SCOPED_TRACE(mesh->name);
        EXPECT_EQ(mesh->Validate(), "");
        EXPECT_FALSE(mesh->triangles.empty());
        // The box starts from a real vertex and not from the origin, which would hide a mesh that
        // does not reach around it. front() needs at least one vertex.
        Vector3 low = mesh->vertices.front();
        Vector3 high = low;
        for (const Vector3& v : mesh->vertices) {
            low = Vector3::Min(low, v);
            high = Vector3::Max(high, v);
        }
        // Testing both ends against plus and minus the extent also proves that the shape is
        // centred on its origin.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis], c.extent[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(low[axis], -c.extent[axis], 1e-4f) << "axis " << axis;
        }
        for (const Vector3& n : mesh->normals) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
    }
}

TEST(PrimitiveMeshes, ValidateNamesWhatCannotBeDrawn) {
    // Dereferencing makes a copy, so the damage below stays in this test's own mesh.
    Mesh mesh = *Mesh::CreatePrimitive(PrimitiveType::Quad);
    // Three indices are added to keep the count a multiple of 3, leaving the out-of-range 99 as
    // the one thing to report.
    mesh.triangles.push_back(99);
    mesh.triangles.push_back(0);
    mesh.triangles.push_back(1);
    EXPECT_NE(mesh.Validate().find("index 99"), std::string::npos);
    // Now the count is off by one while 99 is still in the list, and the message must name the
    // count all the same.
    mesh.triangles.pop_back();
    EXPECT_NE(mesh.Validate().find("multiple of 3"), std::string::npos);
    mesh = *Mesh::CreatePrimitive(PrimitiveType::Quad);
    mesh.normals.pop_back();
    EXPECT_NE(mesh.Validate().find("normals"), std::string::npos);
}

TEST(TextureModel, RefusesPixelsOfAnotherSize) {
    // Four bytes per pixel: 2 * 1 * 4 = 8 fits, whereas 2 * 2 needs 16. A 0 by 0 texture is
    // refused even though its empty data matches its size.
    EXPECT_NO_THROW(Texture("ok", 2, 1, std::vector<std::uint8_t>(8)));
    EXPECT_THROW(Texture("short", 2, 2, std::vector<std::uint8_t>(8)), std::invalid_argument);
    EXPECT_THROW(Texture("empty", 0, 0, {}), std::invalid_argument);
}

// Gives each test a fresh engine with one loaded scene. The scene's build function is empty, so
// the objects in it are the ones a test adds.
class RendererListing : public ::testing::Test {
protected:
    RendererListing() {
        _engine.Get().Scenes().RegisterScene("Scenes/Meshes.scene", [](Scene&) {});
        scene = &_engine.Get().Scenes().LoadScene("Scenes/Meshes.scene");
    }
    // Creates a renderer that is enabled from the start, on an object of its own with a cube mesh.
    MeshRenderer& Add(const std::string& name) {
        GameObject& object = scene->CreateGameObject(name);
        object.AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
        return *object.AddComponent<MeshRenderer>();
    }
    // A set, because removal reorders the list and the order means nothing. It also swallows
    // duplicates, which is why the tests compare the list's size separately.
    std::set<MeshRenderer*> Listed() const {
        const auto& all = MeshRenderer::AllEnabled();
        return {all.begin(), all.end()};
    }

    SteppedEngine _engine;
    Scene* scene = nullptr;
};

// Unlisting moves the last entry into the gap: every moved renderer must still find its
// own slot, or a later removal drops another renderer (or leaves a dangling one).
TEST_F(RendererListing, DisableDeactivateAndDestroyKeepTheListExact) {
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 6; ++i) renderers.push_back(&Add("r" + std::to_string(i)));
    EXPECT_EQ(Listed(), std::set<MeshRenderer*>(renderers.begin(), renderers.end()));

    // Follow the slots from [0 1 2 3 4 5]: dropping 0 gives [5 1 2 3 4], dropping 2 gives [5 1 4
    // 3], dropping 4 gives [5 1 3] and dropping 5 gives [3 1]. Renderers 4 and 5 are removed after
    // they were moved, so a stale slot number would hit the wrong entry.
    renderers[0]->SetEnabled(false);
    renderers[2]->GetGameObject().SetActive(false);
    GameObject::DestroyImmediate(renderers[4]->GetGameObject());
    renderers[5]->SetEnabled(false);
    EXPECT_EQ(Listed(), (std::set<MeshRenderer*>{renderers[1], renderers[3]}));
    EXPECT_EQ(MeshRenderer::AllEnabled().size(), 2u);

    renderers[0]->SetEnabled(true);
    renderers[2]->GetGameObject().SetActive(true);
    // Enabling twice must not list the renderer twice; the size of 4 below would catch it.
    renderers[0]->SetEnabled(true);
    EXPECT_EQ(Listed(), (std::set<MeshRenderer*>{renderers[0], renderers[1], renderers[2], renderers[3]}));
    EXPECT_EQ(MeshRenderer::AllEnabled().size(), 4u);
    EXPECT_EQ(renderers[1]->GetMeshFilter()->GetSharedMesh()->name, "Cube");
}

TEST_F(RendererListing, TheMainLightIsTheFirstEnabledDirectionalOne) {
    Light* point = scene->CreateGameObject("point").AddComponent<Light>();
    point->SetType(Light::Type::Point);
    EXPECT_EQ(Light::MainDirectional(), nullptr);
    // Sun and moon are never given a type, so this relies on a new Light being directional.
    Light* sun = scene->CreateGameObject("sun").AddComponent<Light>();
    Light* moon = scene->CreateGameObject("moon").AddComponent<Light>();
    EXPECT_EQ(Light::MainDirectional(), sun);
    sun->SetEnabled(false);
    EXPECT_EQ(Light::MainDirectional(), moon);
    // The list holds lights of any type: the point light and the moon remain.
    EXPECT_EQ(Light::AllEnabled().size(), 2u);
}

TEST_F(RendererListing, OutlinesAreListedWhileEnabledOnAnActiveObject) {
    GameObject& parent = scene->CreateGameObject("parent");
    GameObject& child = scene->CreateGameObject("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    Outline* own = child.AddComponent<Outline>();
    Outline* other = scene->CreateGameObject("other").AddComponent<Outline>();
    // Compared as a vector, so order and duplicates count here, unlike in the renderer test.
    EXPECT_EQ(Outline::AllEnabled(), (std::vector<Outline*>{own, other}));

    // The child's own flags stay untouched; it drops out only because its parent is inactive.
    parent.SetActive(false);
    other->SetEnabled(false);
    EXPECT_TRUE(Outline::AllEnabled().empty());

    parent.SetActive(true);
    other->SetEnabled(true);
    // A repeated enable must not add a second entry.
    other->SetEnabled(true);
    EXPECT_EQ(Outline::AllEnabled(), (std::vector<Outline*>{own, other}));
    GameObject::DestroyImmediate(child);
    EXPECT_EQ(Outline::AllEnabled(), (std::vector<Outline*>{other}));
}

TEST_F(RendererListing, AmbientLightStartsAtTheEnginesValueAndIsKept) {
    // Read before anything is set, so this is the value a new engine starts with.
    EXPECT_EQ(RenderSettings::GetAmbientLight(), Color(0.212f, 0.227f, 0.259f, 1.0f));
    RenderSettings::SetAmbientLight(Color::Gray());
    EXPECT_EQ(RenderSettings::GetAmbientLight(), Color::Gray());
}

}  // namespace
}  // namespace Platform::Engine
