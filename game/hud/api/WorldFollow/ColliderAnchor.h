#pragma once

namespace Game::Hud {

// Which point of a collider's bounds a screen element follows.
enum class ColliderAnchor {
    MiddleLeft = 0,
    Middle = 1,
    MiddleRight = 2,
    TopLeft = 3,
    Top = 4,
    TopRight = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
    MiddleFront = 9,
};

}  // namespace Game::Hud
