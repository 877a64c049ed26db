/*
 * Fixes the generic status changed event to PlayerCustomState, adding no state and inheriting its
 * constructors.
 */
#pragma once

#include "core/Events/PlayerCustomState.h"
#include "core/Events/StatusChangedEventArgs.h"

namespace Runtime::Events {

class PlayerStatusChangedEventArgs : public StatusChangedEventArgs<PlayerCustomState> {
public:
    using StatusChangedEventArgs<PlayerCustomState>::StatusChangedEventArgs;
};

}  // namespace Runtime::Events
