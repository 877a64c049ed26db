/*
 * Builds the badge models of a player character and registers them with its ModelManager.
 * AddPlayerModels makes one cube per index, parented to the chest bone or, failing that, to the
 * character's root. The order of the loop is the order in the manager, so the index that picks a
 * badge's colour is also the index a model switch uses.
 */
#include "game/multiplayer/Character/CharacterModelsContent.h"

#include <array>
#include <memory>
#include <string>

#include "Platform/Character/ModelManager.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"

namespace Game::Multiplayer {

namespace {

// Indexed by model, so it needs one entry for each of ModelCount: raising the count without adding
// a colour still compiles, and the new badge gets a zeroed colour.
constexpr std::array<Platform::Engine::Color, CharacterModelsContent::ModelCount> BadgeColors{{
    {0.95f, 0.8f, 0.2f, 1.0f},   // gold
    {0.85f, 0.25f, 0.3f, 1.0f},  // red
}};

}  // namespace

void CharacterModelsContent::AddPlayerModels(Platform::Engine::GameObject& character) {
    auto* models = character.GetComponent<Platform::Character::ModelManager>();
    if (!models) models = character.AddComponent<Platform::Character::ModelManager>();
    const auto* animator = character.GetComponent<Platform::Engine::Animator>();
    Platform::Engine::Transform* chest =
        animator ? animator->GetBoneTransform(Platform::Engine::HumanBodyBones::Chest) : nullptr;
    // A character without an animator, or whose rig has no chest bone, carries its badges at its
    // root, with the same offsets measured from there.
    Platform::Engine::Transform& parent = chest ? *chest : character.GetTransform();
    for (int index = 0; index < ModelCount; ++index) {
        Platform::Engine::GameObject& model =
            character.GetScene()->CreateGameObject("CharacterModel" + std::to_string(index));
        model.GetTransform().SetParent(&parent, false);
        model.GetTransform().SetLocalPosition({0.0f, 0.1f, 0.13f});
        model.GetTransform().SetLocalScale({0.16f, 0.16f, 0.04f});
        auto material = std::make_shared<Platform::Engine::Material>();
        material->name = "CharacterModelBadge";
        material->color = BadgeColors[static_cast<std::size_t>(index)];
        model.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(
            Platform::Engine::Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Cube));
        model.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(material);
        models->AddModel(model);
        // Shown one at a time, as a switch leaves them.
        if (index > 0) model.SetActive(false);
    }
}

}  // namespace Game::Multiplayer
