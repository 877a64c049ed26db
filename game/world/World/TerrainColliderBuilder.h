#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Physics/Fwd.h"
#include "Platform/Physics/HeightField.h"

namespace Game::World {

// Gives a terrain the collider of its ground. The engine's terrain data keeps its heights
// as a plain grid (the engine knows nothing of physics); this side turns them into the
// physics height field.
class TerrainColliderBuilder final {
public:
    // The data's height grid, spanning the data's size.
    static Platform::Physics::HeightField HeightFieldOf(const Platform::Engine::TerrainData& data);

    // Adds a TerrainCollider holding the data's heights to the terrain's object. Null, with
    // an error logged, when the terrain has no data or its heights are unusable.
    static Platform::Physics::TerrainCollider* AddTo(Platform::Engine::Terrain& terrain);
};

}  // namespace Game::World
