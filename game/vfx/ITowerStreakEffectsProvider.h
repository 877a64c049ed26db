#pragma once

#include "Platform/Engine/Fwd.h"
#include "game/vfx/api/Fwd.h"

namespace Game::Vfx {

// Lends the towers' streak effects out of pools and takes them back. A provider without
// a template for a kind lends null for it.
class ITowerStreakEffectsProvider {
public:
    virtual ~ITowerStreakEffectsProvider() = default;
    virtual BaseEffect* GetDragonEffect() = 0;
    virtual void RecycleDragonEffect(BaseEffect* dragonEffect) = 0;
    virtual BaseEffect* GetLightningEffect() = 0;
    virtual void RecycleLightningEffect(BaseEffect* lightningEffect) = 0;
    virtual Platform::Engine::GameObject* GetLightningPathPoint() = 0;
    virtual void RecycleLightningPathPoint(Platform::Engine::GameObject* lightningPathPoint) = 0;
};

}  // namespace Game::Vfx
