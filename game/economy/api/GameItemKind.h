#pragma once

namespace Game::Economy {

// What a reward gives.
enum class GameItemKind { Currency = 0, Item = 1 };

}  // namespace Game::Economy
