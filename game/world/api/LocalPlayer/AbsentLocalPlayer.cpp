#include "game/world/api/LocalPlayer/AbsentRoamingPlayer.h"

namespace Game::World {

bool AbsentRoamingPlayer::TryGetAttributes(const Game::World::ICharacterAttributes*& attributes) const {
    attributes = nullptr;
    return false;
}

std::shared_ptr<Game::World::IRoamingPlayer> AbsentRoamingPlayer::ResolveFrom(Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Game::World::IRoamingPlayer>()) return registered;
    return std::make_shared<AbsentRoamingPlayer>();
}

}  // namespace Game::World
