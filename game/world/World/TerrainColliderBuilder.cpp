/*
 * Copies the terrain data's height grid into a physics height field, validates it, and only then
 * adds a collider to the terrain's object. Both failure paths return before the component is
 * added, so a failed call leaves the object as it was.
 */
#include "game/world/World/TerrainColliderBuilder.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/TerrainData.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/Colliders.h"

namespace Game::World {

using Platform::Physics::HeightField;
using Platform::Physics::TerrainCollider;

HeightField TerrainColliderBuilder::HeightFieldOf(const Platform::Engine::TerrainData& data) {
    HeightField field;
    // The sample counts and the size go along with the heights, because a flat list alone tells
    // neither its row length nor its spacing.
    field.SamplesX = data.GetHeightSamplesX();
    field.SamplesZ = data.GetHeightSamplesZ();
    field.Size = data.GetSize();
    field.Heights = data.GetHeights();
    return field;
}

// Does not look for a collider added earlier, so call it once per terrain.
TerrainCollider* TerrainColliderBuilder::AddTo(Platform::Engine::Terrain& terrain) {
    if (!terrain.GetTerrainData()) {
        Platform::Log::Debug::LogError("TerrainColliderBuilder: the terrain has no terrain data", &terrain);
        return nullptr;
    }
    auto field = std::make_shared<HeightField>(HeightFieldOf(*terrain.GetTerrainData()));
    if (const std::string fault = field->Validate(); !fault.empty()) {
        Platform::Log::Debug::LogError(
            fmt::format("TerrainColliderBuilder: the terrain's heights are unusable: {}", fault), &terrain);
        return nullptr;
    }
    auto* collider = terrain.GetGameObject().AddComponent<TerrainCollider>();
    collider->SetHeightField(std::move(field));
    return collider;
}

}  // namespace Game::World
