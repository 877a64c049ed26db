#pragma once

#include "game/world/api/PlayerCustomState.h"
#include "game/world/api/StatusChangeRequestEventArgs.h"

namespace Runtime::Events {

class PlayerStatusChangeRequestEventArgs : public StatusChangeRequestEventArgs<PlayerCustomState> {
public:
    using StatusChangeRequestEventArgs<PlayerCustomState>::StatusChangeRequestEventArgs;
};

}  // namespace Runtime::Events
