#pragma once

namespace Runtime::Events {

// The server's list of players' metadata changed.
class PlayerMetadataListUpdateEventArgs {};

}  // namespace Runtime::Events
