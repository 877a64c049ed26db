#pragma once

namespace Platform::Ui {

// The border of a nine-sliced sprite, in pixels from each edge.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

}  // namespace Platform::Ui
