#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::World {

bool AbsentRoamingPlayer::TryGetAttributes(const Game::Character::ICharacterAttributes*& attributes) const {
    // Cleared so that a caller ignoring the result does not keep an old pointer.
    attributes = nullptr;
    return false;
}

Platform::Async::Task<bool> AbsentRoamingPlayer::NavigateTowardsAsync(Platform::Engine::Vector3,
                                                                      Platform::Async::CancellationToken) {
    return Platform::Async::FromResult(false);
}

Game::Character::CharacterPose AbsentRoamingPlayer::GetPlayerPose() const {
    return {Platform::Engine::Vector3{}, Platform::Engine::Quaternion::Identity()};
}

std::shared_ptr<Game::Character::IRoamingPlayer> AbsentRoamingPlayer::ResolveFrom(
    Platform::Di::IObjectResolver& resolver) {
    // The choice is made once per call: a caller holding the absent player must resolve again to
    // see one registered later.
    if (auto registered = resolver.TryResolve<Game::Character::IRoamingPlayer>()) return registered;
    return std::make_shared<AbsentRoamingPlayer>();
}

}  // namespace Game::World
