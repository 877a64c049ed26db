#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/tower/api/IVisualStateManager.h"

namespace Runtime::LocalPlayer {

// The local tower's visuals as a program reads them before the tower subsystem registers
// its manager: with no tower there is nothing Ready to show roaming visuals on.
class AbsentVisualStateManager final : public Runtime::Tower::IVisualStateManager {
public:
    bool CanDisplayRoamingVisualsOnLocalTower() const override { return false; }

    // The registered manager, else an absent one; never null.
    static std::shared_ptr<Runtime::Tower::IVisualStateManager> ResolveFrom(Platform::Di::IObjectResolver& resolver);
};

}  // namespace Runtime::LocalPlayer
