#include "game/world/api/LocalPlayer/AbsentVisualStateManager.h"

namespace Runtime::LocalPlayer {

std::shared_ptr<Runtime::Tower::IVisualStateManager> AbsentVisualStateManager::ResolveFrom(
    Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Runtime::Tower::IVisualStateManager>()) return registered;
    return std::make_shared<AbsentVisualStateManager>();
}

}  // namespace Runtime::LocalPlayer
