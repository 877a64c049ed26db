#pragma once

#include <limits>

namespace Platform::Ui {

// How a text is laid out: its size in pixels, the line height as a multiple of the
// size, and whether lines wrap at maxWidth (between words; a word longer than a line
// breaks between letters).
struct TextSettings {
    float fontSize = 36.0f;
    float lineSpacing = 1.0f;
    bool wordWrap = true;
    float maxWidth = std::numeric_limits<float>::infinity();
};

}  // namespace Platform::Ui
