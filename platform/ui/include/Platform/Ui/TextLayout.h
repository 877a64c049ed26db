#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"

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

// A text broken into lines: each line's code points [begin, end) and width (trailing
// spaces not counted), each code point's x from its line's start, and the whole size.
struct TextLayoutResult {
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };
    std::vector<Line> lines;
    std::vector<float> glyphX;
    std::vector<float> glyphAdvance;
    float lineHeight = 0.0f;
    Engine::Vector2 size;
};

// Breaks plain text (rich-text tags already removed) into lines with a font's metrics.
class TextLayout {
public:
    // Without a font every advance is 0.
    static TextLayoutResult Layout(const Font* font, std::u32string_view text, const TextSettings& settings);
};

}  // namespace Platform::Ui
