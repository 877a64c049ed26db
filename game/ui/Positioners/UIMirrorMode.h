#pragma once

namespace Game::UI {

// Which axes a mirrored layout flips.
enum class UIMirrorMode { Horizontal = 0, Vertical = 1, Both = 2 };

}  // namespace Game::UI
