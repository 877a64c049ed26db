#pragma once

namespace Game::Startup {

// A value-initialized variable holds None, which is neither play mode.
enum class GameSocialMode { None = 0, SinglePlayer = 1, Multiplayer = 2 };

}  // namespace Game::Startup
