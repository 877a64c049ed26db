/*
 * Builds chests out of cube primitives and wires their animator, lid and trigger to one another.
 * BindTemplates asks FindTemplate for a factory for each configured kind, and such a factory calls
 * BuildChest whenever it is run. The factory holds the colour and the interactable call-back, so
 * BindTemplates has to run before the kinds' templates are used. A chest built here has a look but
 * no kind yet: its trigger reads a default one until Repaint is called.
 */
#include "game/questions/Chests/TreasureChestsContent.h"

#include <memory>
#include <utility>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/Colliders.h"
#include "game/questions/Chests/McqChestRandomSpawnService.h"
#include "game/questions/Chests/TreasureChestLid.h"
#include "game/questions/Chests/TreasureChestMcqTrigger.h"
#include "game/questions/api/TreasureChestMcqConfig.h"

namespace Game::Questions {

namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

// The chest in metres: a body half as high as it is wide, a flat lid hinged on its back
// edge, the coin effect starting a little above the closed lid.
constexpr Vector3 BodySize{0.9f, 0.5f, 0.6f};
constexpr float LidHeight = 0.18f;
// Added to the lid's whole width and depth, so the lid stands out by half of it, 0.01, on each
// side.
constexpr float LidOverhang = 0.02f;
constexpr Vector3 LockSize{0.14f, 0.16f, 0.04f};
constexpr float RewardOriginHeight = 0.9f;

constexpr Color WoodenLook{0.55f, 0.33f, 0.15f};
constexpr Color SilverLook{0.75f, 0.78f, 0.82f};
constexpr Color GoldenLook{0.95f, 0.75f, 0.2f};
constexpr Color LockLook{0.2f, 0.18f, 0.16f};

void AddCube(GameObject& object, const std::shared_ptr<const Platform::Engine::Material>& material) {
    object.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(
        Platform::Engine::Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Cube));
    object.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(material);
}

std::shared_ptr<const Platform::Engine::Material> MaterialOf(Color look) {
    auto material = std::make_shared<Platform::Engine::Material>();
    material->color = look;
    return material;
}

// Position and scale are relative to the parent. A scale passes on to children, so a part that
// carries others, such as the hinge, is given 1 on every axis.
GameObject& Part(GameObject& parent, const char* name, Vector3 position, Vector3 scale) {
    GameObject& part = parent.GetScene()->CreateGameObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    return part;
}

}  // namespace

TreasureChestMcqTrigger& TreasureChestsContent::BuildChest(Transform& parent, Color look,
                                                           const MakeInteractable& makeInteractable) {
    GameObject& root = parent.GetGameObject().GetScene()->CreateGameObject(ChestObjectName, &parent);
    const auto wood = MaterialOf(look);
    // A quarter of the way to black: the wooden 0.55, 0.33, 0.15 becomes about 0.41, 0.25, 0.11.
    const auto darker = MaterialOf(Color::Lerp(look, Color::Black(), 0.25f));

    // A cube is centred on its position, so half the height makes the body stand on y = 0.
    AddCube(Part(root, "Body", {0.0f, BodySize.y / 2.0f, 0.0f}, BodySize), wood);
    // The lock's top is level with the body's (centre at 0.5 - 0.08 = 0.42) and its back touches
    // the body's front face (centre at 0.3 + 0.02 = 0.32).
    AddCube(Part(root, "Lock", {0.0f, BodySize.y - LockSize.y / 2.0f, BodySize.z / 2.0f + LockSize.z / 2.0f}, LockSize),
            MaterialOf(LockLook));
    // The hinge runs along the body's top back edge; the lid lies forward of it.
    GameObject& hinge = Part(root, "LidHinge", {0.0f, BodySize.y, -BodySize.z / 2.0f}, {1.0f, 1.0f, 1.0f});
    const Vector3 lidSize{BodySize.x + LidOverhang, LidHeight, BodySize.z + LidOverhang};
    // Relative to the hinge: 0.3 forward cancels the hinge's -0.3, so the closed lid is centred
    // over the body yet turns about its back edge.
    AddCube(Part(hinge, "Lid", {0.0f, LidHeight / 2.0f, BodySize.z / 2.0f}, lidSize), darker);
    GameObject& origin = Part(root, "RewardEffectOrigin", {0.0f, RewardOriginHeight, 0.0f}, {1.0f, 1.0f, 1.0f});

    // The box has the closed chest's size, 0.92 by 0.68 by 0.62, and sits on the root, so it does
    // not follow the swinging lid.
    auto* collider = root.AddComponent<Platform::Physics::BoxCollider>();
    const float height = BodySize.y + LidHeight;
    collider->SetSize({lidSize.x, height, lidSize.z});
    collider->SetCenter({0.0f, height / 2.0f, 0.0f});

    // The trigger sets the boolean on this animator and the lid reads it there, so both need the
    // same one. The lid keeps its default parameter name, which must equal the configuration's
    // AnimatorBoolParameterName or the lid stays shut.
    auto* animator = root.AddComponent<Platform::Engine::Animator>();
    auto* lid = root.AddComponent<TreasureChestLid>();
    lid->animator = animator;
    lid->hinge = &hinge.GetTransform();

    auto* trigger = root.AddComponent<TreasureChestMcqTrigger>();
    trigger->animator = animator;
    trigger->rewardEffectOrigin = &origin.GetTransform();
    if (makeInteractable) makeInteractable(root);
    return *trigger;
}

Game::Shop::SceneObjectTemplate TreasureChestsContent::FindTemplate(const std::string& name,
                                                                    MakeInteractable makeInteractable) {
    Color look;
    if (name == WoodenChest) {
        look = WoodenLook;
    } else if (name == SilverChest) {
        look = SilverLook;
    } else if (name == GoldenChest) {
        look = GoldenLook;
    } else {
        return {};
    }
    // Captured by value, so the factory can outlive this call; each run makes a new chest with
    // materials of its own.
    return [look, makeInteractable = std::move(makeInteractable)](Transform& parent) -> GameObject& {
        return BuildChest(parent, look, makeInteractable).GetGameObject();
    };
}

void TreasureChestsContent::BindTemplates(TreasureChestMcqConfig& config, const MakeInteractable& makeInteractable) {
    if (!makeInteractable) {
        // Without it no pointer call-back of a chest is published: chests stand, but no
        // click opens their question runs.
        Platform::Log::Debug::LogWarning(
            "TreasureChestsContent: the chests are not made interactable; no click opens their question runs");
    }
    for (ChestData& kind : config.Chests) kind.Template = FindTemplate(kind.TemplateName, makeInteractable);
}

GameObject& TreasureChestsContent::BuildSpawner(Platform::Engine::Scene& scene) {
    GameObject& object = scene.CreateGameObject(SpawnerObjectName);
    object.AddComponent<McqChestRandomSpawnService>();
    return object;
}

}  // namespace Game::Questions
