#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/NavMeshBuild.h"

namespace Game::World {

// The walkable world made by code from WorldPlaces: the ground's heights, its drawn mesh,
// the paths and clearings drawn on it, the trees with their colliders (and the terrain's
// tree list, from which the trees' navigation obstacles are made), and the geometry the
// navigation mesh is built from.
class ProceduralWorld final {
public:
    static constexpr const char* GroundObjectName = "Ground";
    static constexpr const char* PathsObjectName = "Paths";
    static constexpr const char* TreesObjectName = "Trees";
    static constexpr const char* TreeTemplateObjectName = "TreeTemplate";
    // Drawn just above the ground so that they show over it; walked on as the ground.
    static constexpr float PathLift = 0.03f;
    static constexpr float ClearingLift = 0.02f;
    // A tree's trunk, which its collider and navigation obstacle match.
    static constexpr float TrunkRadius = 0.6f;
    static constexpr float TrunkHeight = 4.0f;

    // Height fractions (0..1 of size.y) of a samples x samples grid over the size: flat at
    // 0 near the middle, low hills toward the edges.
    static std::vector<float> Heights(Platform::Engine::Vector3 size, int samples);

    // The terrain's middle across the ground, at its base height.
    static Platform::Engine::Vector3 Middle(const Platform::Engine::Terrain& terrain);

    // Adds the drawn ground, paths, clearings and trees to the terrain's object (its data
    // holds the heights already) and lists the trees in its data.
    static void Build(Platform::Engine::Terrain& terrain);

    // The terrain's ground in world space, walkable area 0, with the paths laid over it
    // as WorldPlaces::PathArea.
    static Platform::Navigation::NavMeshBuildSource NavigationSourceOf(const Platform::Engine::Terrain& terrain);

    // The places trees grow, as offsets from the middle; the same every call.
    static std::vector<Platform::Engine::Vector3> TreeOffsets();

    // Across the ground, from an offset to the nearest path's centre line.
    static float DistanceToPath(Platform::Engine::Vector3 offset);
};

}  // namespace Game::World
