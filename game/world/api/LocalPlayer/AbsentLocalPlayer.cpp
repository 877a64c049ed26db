#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::World {

std::shared_ptr<Game::Tower::IPlayerTower> AbsentPlayerTower::ResolveFrom(Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Game::Tower::IPlayerTower>()) return registered;
    return std::make_shared<AbsentPlayerTower>();
}

bool AbsentRoamingPlayer::TryGetAttributes(const Game::Character::ICharacterAttributes*& attributes) const {
    attributes = nullptr;
    return false;
}

std::shared_ptr<Game::Character::IRoamingPlayer> AbsentRoamingPlayer::ResolveFrom(
    Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Game::Character::IRoamingPlayer>()) return registered;
    return std::make_shared<AbsentRoamingPlayer>();
}

std::shared_ptr<Game::Tower::IVisualStateManager> AbsentVisualStateManager::ResolveFrom(
    Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<Game::Tower::IVisualStateManager>()) return registered;
    return std::make_shared<AbsentVisualStateManager>();
}

}  // namespace Game::World
