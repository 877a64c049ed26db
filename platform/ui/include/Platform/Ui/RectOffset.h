#pragma once

namespace Platform::Ui {

// Insets on the four sides of a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

}  // namespace Platform::Ui
