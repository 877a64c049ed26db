/*
 * Lists the kinds of pointer interaction with a block under fixed numbers.
 */
#pragma once

namespace Game::Input {

enum class BlockInteractionEventType : int { Hovered = 0, UnHovered = 1, LeftClicked = 2 };

}  // namespace Game::Input
