/*
 * Switches the game object's active state on the local player's interest events; those for another
 * player or none change nothing.
 */
#include "game/multiplayer/Gameplay/InterestBasedActivator.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

void InterestBasedActivator::Apply(Platform::Net::PlayerRef player, bool active) {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || player.IsNone() || player != object->Runner().LocalPlayer()) return;
    GetGameObject().SetActive(active);
}

}  // namespace Game::Multiplayer
