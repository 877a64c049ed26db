#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {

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

}  // namespace Platform::Ui
