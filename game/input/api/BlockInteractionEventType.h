#pragma once

namespace Runtime::Input {

enum class BlockInteractionEventType : int { Hovered = 0, UnHovered = 1, LeftClicked = 2 };

}  // namespace Runtime::Input
