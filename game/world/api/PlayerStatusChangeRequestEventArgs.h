/*
 * Gives requests to change a player's custom status their own event type, with the constructors
 * inherited from the generic request.
 */
#pragma once

#include "game/world/api/PlayerCustomState.h"
#include "game/world/api/StatusEventArgs.h"

namespace Game::World {

class PlayerStatusChangeRequestEventArgs : public StatusChangeRequestEventArgs<PlayerCustomState> {
public:
    using StatusChangeRequestEventArgs<PlayerCustomState>::StatusChangeRequestEventArgs;
};

}  // namespace Game::World
