#pragma once

#include <string_view>

#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/TextLayoutResult.h"
#include "Platform/Ui/TextSettings.h"

namespace Platform::Ui {

// Breaks plain text (rich-text tags already removed) into lines with a font's metrics.
class TextLayout {
public:
    // Without a font every advance is 0.
    static TextLayoutResult Layout(const Font* font, std::u32string_view text, const TextSettings& settings);
};

}  // namespace Platform::Ui
