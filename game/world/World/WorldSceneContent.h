#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Game::World {

// The world scene's ground and eye: the main terrain, with the collider of its ground,
// its walls and its trees' obstacles, the component that names it the main one, the
// ground, paths, clearings and trees drawn on it (ProceduralWorld, at the places of
// WorldPlaces) and the navigation mesh built from it; the world spawners' module; the
// main camera above it; the parent of the tower bases; the listeners that put the
// graphics settings on them; and the component that shows a bought avatar on the local
// character.
class WorldSceneContent final {
public:
    static constexpr const char* EnvironmentObjectName = "Environment";
    static constexpr const char* CameraObjectName = "Main Camera";
    static constexpr const char* TowerBasesObjectName = "TowerBases";
    static constexpr const char* GraphicsSettingsObjectName = "GraphicsSettings";
    static constexpr const char* LocalCharacterAvatarObjectName = "LocalCharacterAvatar";
    static constexpr const char* WorldSpawnerObjectName = "WorldSpawnerLifetimeScope";
    // Samples per side of the terrain's height grid: flat round the towers, low hills
    // toward the edges.
    static constexpr int HeightSamples = 33;

    // The main terrain on its object with everything on and around it, the world's
    // navigation mesh built from it once the scene starts.
    static Platform::Engine::Terrain& BuildEnvironment(Platform::Engine::Scene& scene);

    // The objects that take injection from the root container, for the scene's injector.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene);
};

}  // namespace Game::World
