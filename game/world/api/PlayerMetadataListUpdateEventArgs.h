#pragma once

namespace Game::World {

// The server's list of players' metadata changed.
class PlayerMetadataListUpdateEventArgs {};

}  // namespace Game::World
