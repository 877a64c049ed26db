/*
 * Names the four directions of a move, plus none.
 */
#pragma once

namespace Platform::Ui {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

}  // namespace Platform::Ui
