#pragma once

namespace Game::World {

// The two play modes.
enum class GameViewMode { Tower = 0, Roaming = 1 };

}  // namespace Game::World
