#pragma once

namespace Runtime::Events {

enum class PlayerInBaseState { LeavingBase = 0, LeftBase = 1, EnteredBase = 2 };

}  // namespace Runtime::Events
