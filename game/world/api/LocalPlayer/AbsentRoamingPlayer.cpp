/*
 * Supplies a roaming player without attributes, used when the resolver has none registered.
 */
#include "game/world/api/LocalPlayer/AbsentRoamingPlayer.h"

namespace Runtime::LocalPlayer {

bool AbsentRoamingPlayer::TryGetAttributes(const Runtime::World::ICharacterAttributes*& attributes) const {
    // The out pointer is reset along with the false result, so no stale attributes remain.
    attributes = nullptr;
    return false;
}

std::shared_ptr<Runtime::World::IRoamingPlayer> AbsentRoamingPlayer::ResolveFrom(
    Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Runtime::World::IRoamingPlayer>()) return registered;
    return std::make_shared<AbsentRoamingPlayer>();
}

}  // namespace Runtime::LocalPlayer
