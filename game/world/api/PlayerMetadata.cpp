/*
 * Formats a player's metadata as one line of text, inserting the fields unescaped.
 */
#include "game/world/api/PlayerMetadata.h"

namespace Game::World {

std::string PlayerMetadata::ToString() const {
    return "Id :" + _playerId + ", Name :" + _username + ", UserId :" + _userId + " ,AvatarUrl :" + _playerAvatarUrl;
}

}  // namespace Game::World
