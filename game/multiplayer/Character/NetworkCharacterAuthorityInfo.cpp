/*
 * Tells whether this peer is the server or the character's owner, answering no while the component
 * is not initialized.
 */
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"

#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Character/SafeNetworkComponentUtils.h"

namespace Game::Multiplayer {

bool NetworkCharacterAuthorityInfo::IsServer() const {
    return SafeNetworkComponentUtils::IsNetworkComponentInitialized(this) && Object()->Runner().IsServer();
}

bool NetworkCharacterAuthorityInfo::IsLocalPlayer() const {
    if (!SafeNetworkComponentUtils::IsNetworkComponentInitialized(this)) return false;
    const Platform::Net::NetworkObject* object = Object();
    const Platform::Net::PlayerRef local = object->Runner().LocalPlayer();
    // Requiring a real player keeps an unset local player from matching an unset input authority.
    return local.IsRealPlayer() && local == object->InputAuthority();
}

}  // namespace Game::Multiplayer
