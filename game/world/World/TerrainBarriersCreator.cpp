/*
 * Works out four walls as pairs of centre and scale from the terrain's position and size, then
 * makes one scene object with a box collider for each. This happens once, and no reference to the
 * walls is kept, so a later move of the terrain leaves them where they are.
 */
#include "game/world/World/TerrainBarriersCreator.h"

#include <array>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/Colliders.h"

namespace Game::World {

using Platform::Engine::Terrain;
using Platform::Engine::Vector3;

void TerrainBarriersCreator::Start() {
    const Terrain* terrain = GetComponent<Terrain>();
    if (!terrain || !terrain->GetTerrainData()) {
        Platform::Log::Debug::LogError("TerrainBarriersCreator: no terrain with terrain data on this object", this);
        return;
    }
    const Vector3 size = terrain->GetTerrainData()->GetSize();
    // The object's position is the terrain's low x and z corner, not its middle, so the far edges
    // lie at the corner plus the size.
    const Vector3 corner = GetTransform().GetPosition();
    const float width = size.x;
    const float length = size.z;
    // Moving a centre out by half the thickness puts the inner face on the edge: with the corner
    // at x = 0, the first wall is centred at -2.5 and spans -5 to 0.
    const float half = BarrierWidth / 2.0f;

    struct Wall {
        Vector3 center;
        Vector3 scale;
    };
    const std::array<Wall, 4> walls{{
        {{corner.x - half, corner.y, corner.z + length / 2.0f}, {BarrierWidth, BarrierHeight, length}},
        {{corner.x + width + half, corner.y, corner.z + length / 2.0f}, {BarrierWidth, BarrierHeight, length}},
        {{corner.x + width / 2.0f, corner.y, corner.z - half}, {width, BarrierHeight, BarrierWidth}},
        {{corner.x + width / 2.0f, corner.y, corner.z + length + half}, {width, BarrierHeight, BarrierWidth}},
    }};

    Platform::Engine::Scene* scene = GetGameObject().GetScene();
    if (!scene) return;
    for (const Wall& wall : walls) {
        Platform::Engine::GameObject& barrier = scene->CreateGameObject("Barrier");
        barrier.GetTransform().SetPosition(wall.center);
        barrier.GetTransform().SetLocalScale(wall.scale);
        barrier.AddComponent<Platform::Physics::BoxCollider>();
    }
}

}  // namespace Game::World
