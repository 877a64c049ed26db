#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Game::Minimap {

// The World scene's share of the minimap: its module scope, the networked provider (a
// scene object of the session), and the renderer with its icon template and camera. The
// icons lie far below the world, where the world's cameras never look, on a layer of
// their own that only the minimap's camera draws, in the screen's lower-right corner,
// which the HUD leaves free.
class MinimapContent final {
public:
    static constexpr const char* ModuleObjectName = "MinimapModule";
    static constexpr const char* ProviderObjectName = "NetworkMinimapEntityProvider";
    static constexpr const char* RendererObjectName = "MinimapEntityRenderer";
    static constexpr const char* CameraObjectName = "MinimapCamera";
    static constexpr int MinimapLayer = 12;
    static constexpr float IconsDepth = -5000.0f;
    // Half the height of the world the minimap shows, in world units.
    static constexpr float ViewHalfHeight = 40.0f;

    // Answers the objects the scene's injector takes: the provider and the renderer.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene);
    // One icon, under the parent, on the minimap's layer.
    static Platform::Engine::GameObject& CreatePlayerIcon(Platform::Engine::Transform& parent);
};

}  // namespace Game::Minimap
