/*
 * Builds the guide arrow in code as a small object tree: a root with the CharacterGuideArrow
 * component, a model under it, and a head and a shaft under the model that share one material.
 * InstantiateGuide finds the active scene, has BuildGuideArrow fill it and only then injects the
 * root, so the component already knows its model when the container reaches it.
 */
#include "game/character/Guide/CharacterGuideContent.h"

#include <array>
#include <stdexcept>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "game/character/Guide/CharacterGuideArrow.h"

namespace Game::Character {

namespace {

using Platform::Engine::Vector3;

// The head of the arrow: a square base at z = 0 and the tip ahead, each face with its own
// vertices so that it is lit flat.
std::shared_ptr<const Platform::Engine::Mesh> ArrowHeadMesh() {
    // The base is 0.3 wide, twice Half, and the tip lies 0.35 ahead of it.
    constexpr float Half = 0.15f;
    constexpr float Length = 0.35f;
    const Vector3 tip{0.0f, 0.0f, Length};
    const std::array<Vector3, 4> base = {Vector3{-Half, -Half, 0.0f}, Vector3{Half, -Half, 0.0f},
                                         Vector3{Half, Half, 0.0f}, Vector3{-Half, Half, 0.0f}};
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    mesh->name = "GuideArrowHead";
    // Appends one triangle. The normal is the cross product of two edges, so the order of a, b and
    // c decides which side counts as the outside.
    const auto face = [&mesh](Vector3 a, Vector3 b, Vector3 c) {
        const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        // Read before the corners are pushed: the second face starts at 3 and its triangle is 3,
        // 4, 5.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vector3& corner : {a, b, c}) {
            mesh->vertices.push_back(corner);
            mesh->normals.push_back(normal);
            mesh->uv.push_back({});
        }
        mesh->triangles.insert(mesh->triangles.end(), {first, first + 1, first + 2});
    };
    // The modulo closes the ring, joining base[3] to base[0]. For i = 0 the cross product is (0,
    // -0.105, 0.045), which points down and a little forward, out of the head.
    for (std::size_t i = 0; i < base.size(); ++i) face(base[i], base[(i + 1) % base.size()], tip);
    // The two halves of the base run the other way round, which turns their normals to -z, away
    // from the tip. With the four sides this makes 18 vertices.
    face(base[0], base[3], base[2]);
    face(base[0], base[2], base[1]);
    return mesh;
}

}  // namespace

CharacterGuideArrow& CharacterGuideContent::BuildGuideArrow(Platform::Engine::Scene& scene) {
    Platform::Engine::GameObject& root = scene.CreateGameObject(GuideObjectName);
    Platform::Engine::GameObject& model = scene.CreateGameObject(ArrowModelObjectName);
    model.GetTransform().SetParent(&root.GetTransform(), false);
    auto material = std::make_shared<Platform::Engine::Material>();
    material->color = Platform::Engine::Color(1.0f, 0.8f, 0.1f, 1.0f);

    Platform::Engine::GameObject& head = scene.CreateGameObject("Head");
    head.GetTransform().SetParent(&model.GetTransform(), false);
    head.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(ArrowHeadMesh());
    head.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(material);

    Platform::Engine::GameObject& shaft = scene.CreateGameObject("Shaft");
    shaft.GetTransform().SetParent(&model.GetTransform(), false);
    // With a unit cube, a length of 0.3 centred at -0.15 spans z = -0.3 to 0, so the shaft ends
    // where the base of the head begins.
    shaft.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.15f});
    shaft.GetTransform().SetLocalScale({0.08f, 0.08f, 0.3f});
    shaft.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(
        Platform::Engine::Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Cube));
    shaft.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(material);

    auto* arrow = root.AddComponent<CharacterGuideArrow>();
    // The component hides this child and not the root, so Update keeps running while the model is
    // hidden.
    arrow->guideArrow = &model.GetTransform();
    return *arrow;
}

std::shared_ptr<ICharacterGuide> CharacterGuideContent::InstantiateGuide(Platform::Di::IObjectResolver& resolver) {
    auto* engine = Platform::Engine::Engine::TryCurrent();
    Platform::Engine::Scene* scene = engine ? engine->Scenes().GetActiveScene() : nullptr;
    // Checked before building, so a failure leaves no objects behind.
    if (!scene) throw std::logic_error("CharacterGuideContent: no scene is loaded to hold a guide arrow");
    CharacterGuideArrow& arrow = BuildGuideArrow(*scene);
    resolver.InjectGameObject(arrow.GetGameObject());
    // Aliasing an empty owner: the scene owns the arrow.
    return std::shared_ptr<ICharacterGuide>(std::shared_ptr<void>(), static_cast<ICharacterGuide*>(&arrow));
}

}  // namespace Game::Character
