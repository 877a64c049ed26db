/*
 * Gives completed changes of a player's custom status their own event type, reusing the generic
 * constructors.
 */
#pragma once

#include "game/world/api/PlayerCustomState.h"
#include "game/world/api/StatusChangedEventArgs.h"

namespace Game::World {

class PlayerStatusChangedEventArgs : public StatusChangedEventArgs<PlayerCustomState> {
public:
    using StatusChangedEventArgs<PlayerCustomState>::StatusChangedEventArgs;
};

}  // namespace Game::World
