/*
 * Fixes the generic status change request to PlayerCustomState, giving player requests a distinct
 * type with the inherited constructors.
 */
#pragma once

#include "core/Events/PlayerCustomState.h"
#include "core/Events/StatusChangeRequestEventArgs.h"

namespace Runtime::Events {

class PlayerStatusChangeRequestEventArgs : public StatusChangeRequestEventArgs<PlayerCustomState> {
public:
    using StatusChangeRequestEventArgs<PlayerCustomState>::StatusChangeRequestEventArgs;
};

}  // namespace Runtime::Events
