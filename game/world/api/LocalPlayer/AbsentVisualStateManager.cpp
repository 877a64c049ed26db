/*
 * Prefers the registered visual state manager and otherwise creates an absent one, a new instance
 * on each such call.
 */
#include "game/world/api/LocalPlayer/AbsentVisualStateManager.h"

namespace Game::World {

std::shared_ptr<Game::Tower::IVisualStateManager> AbsentVisualStateManager::ResolveFrom(
    Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Game::Tower::IVisualStateManager>()) return registered;
    return std::make_shared<AbsentVisualStateManager>();
}

}  // namespace Game::World
