#pragma once

#include "Platform/Character/INetworkLocomotionHandler.h"
#include "game/character/api/BaseCharacterLocomotionHandler.h"

namespace Game::Multiplayer {

// The networked character's input handler: on the owner's peer it reads the player's input
// and starts abilities as the game's handler does (ability costs checked first); on every
// other copy it is switched off once the character spawned, so a copy moves only as the
// network says. Its object's player-input proxy, when it has one with no input yet, is
// given the character input that lives beside the session's player input.
class NetworkLocomotionHandler final : public Game::Character::BaseCharacterLocomotionHandler,
                                       public Platform::Character::INetworkLocomotionHandler {
public:
    // When the network character spawns: the base's wake step, then a copy switches the
    // handler off (and the separate object of its player input, unless that object is the
    // session's player input) and the owner's locomotion is switched on.
    void Initialize() override;

protected:
    void OnConstruct() override;
    // Its own wake does nothing: the parts are found when the character spawns.
    void Awake() override {}
    // The base update, once there is a player input.
    void Update() override;
};

}  // namespace Game::Multiplayer
