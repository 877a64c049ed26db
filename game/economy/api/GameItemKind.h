#pragma once

namespace Runtime::Economy {

// What a reward gives.
enum class GameItemKind { Currency = 0, Item = 1 };

}  // namespace Runtime::Economy
