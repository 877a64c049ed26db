#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/tower/api/IVisualStateManager.h"

namespace Game::World {

// The local tower's visuals as a program reads them before the tower subsystem registers
// its manager: with no tower there is nothing Ready to show roaming visuals on.
class AbsentVisualStateManager final : public Game::Tower::IVisualStateManager {
public:
    bool CanDisplayRoamingVisualsOnLocalTower() const override { return false; }

    // The registered manager, else an absent one; never null.
    static std::shared_ptr<Game::Tower::IVisualStateManager> ResolveFrom(Platform::Di::IObjectResolver& resolver);
};

}  // namespace Game::World
