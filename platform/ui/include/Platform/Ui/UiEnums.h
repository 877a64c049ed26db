#pragma once

namespace Platform::Ui {

// The editing keys a text field acts on.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// How a root canvas is placed: over the screen in pixels, on a plane in front of a
// camera filling its view, or as an object of the world.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// A point of a box: upper, middle or lower, left, center or right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace Platform::Ui
