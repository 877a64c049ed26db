#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Vfx {

// The world scene's streak effects: the populator with its dragon and lightning
// templates, whose instances it pools under itself.
class StreakEffectsContent final {
public:
    static constexpr const char* PopulatorObjectName = "WorldTowersStreakEffectPopulator";
    static constexpr const char* DragonObjectName = "Dragon";
    static constexpr const char* LightningObjectName = "Lightning";

    // The populator's object, for the scene's injector.
    static Platform::Engine::GameObject& BuildStreakEffects(Platform::Engine::Scene& scene);
};

}  // namespace Game::Vfx
