/*
 * Looks up the registered player tower and falls back to a newly made absent one, so callers get
 * an object either way.
 */
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::World {

std::shared_ptr<Game::Tower::IPlayerTower> AbsentPlayerTower::ResolveFrom(Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Game::Tower::IPlayerTower>()) return registered;
    return std::make_shared<AbsentPlayerTower>();
}

}  // namespace Game::World
