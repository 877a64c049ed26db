#include "game/world/api/LocalPlayer/AbsentPlayerTower.h"

namespace Runtime::LocalPlayer {

std::shared_ptr<Runtime::Tower::IPlayerTower> AbsentPlayerTower::ResolveFrom(Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Runtime::Tower::IPlayerTower>()) return registered;
    return std::make_shared<AbsentPlayerTower>();
}

}  // namespace Runtime::LocalPlayer
