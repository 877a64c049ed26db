#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Game::World {

// The world scene's ground and eye: the main terrain, with the collider of its ground,
// its walls and its trees' obstacles and the component that names it the main one; the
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
    // Samples per side of the terrain's height grid (a flat ground until the world's own
    // heights are shipped as content).
    static constexpr int HeightSamples = 33;

    // The objects that take injection from the root container, for the scene's injector.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene);
};

}  // namespace Game::World
