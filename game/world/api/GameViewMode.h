#pragma once

namespace Runtime::Events {

// The two play modes.
enum class GameViewMode { Tower = 0, Roaming = 1 };

}  // namespace Runtime::Events
