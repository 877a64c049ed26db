#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Input {

// The world scene's world input: the object that recognises clicks on empty world.
class WorldInputContent final {
public:
    static constexpr const char* WorldInputObjectName = "WorldInput";

    // A click whose ray from the world camera hits one of excludedClickLayers is none; the
    // object takes injection.
    static Platform::Engine::GameObject& Build(Platform::Engine::Scene& scene, int excludedClickLayers);
};

}  // namespace Game::Input
