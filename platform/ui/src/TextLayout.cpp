#include "Platform/Ui/TextLayout.h"

#include "Platform/Ui/Font.h"

namespace Platform::Ui {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

// inputs: the code points, their advances and the width limit;
// state:  the current line's start, its running width, and the last place it may break
//         (after a space) with the width up to there;
// output: lines that each fit the limit unless a single code point is wider.
TextLayoutResult TextLayout::Layout(const Font* font, std::u32string_view text, const TextSettings& settings) {
    TextLayoutResult result;
    result.lineHeight = (font ? font->GetLineHeight(settings.fontSize) : settings.fontSize) * settings.lineSpacing;
    result.glyphX.resize(text.size(), 0.0f);
    result.glyphAdvance.resize(text.size(), 0.0f);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        result.glyphAdvance[i] =
            (font && c != U'\n') ? font->GetAdvance(c == U'\t' ? U' ' : c, settings.fontSize) : 0.0f;
    }
    const bool wrap = settings.wordWrap && settings.maxWidth < std::numeric_limits<float>::infinity();
    // Tolerance for widths summed in float against a limit measured the same way.
    const float limit = settings.maxWidth + 0.001f;

    auto widthWithoutTrailingSpaces = [&](std::size_t begin, std::size_t end) {
        float width = 0.0f;
        std::size_t last = end;
        while (last > begin && IsSpace(text[last - 1])) --last;
        for (std::size_t i = begin; i < last; ++i) width += result.glyphAdvance[i];
        return width;
    };
    auto endLine = [&](std::size_t begin, std::size_t end) {
        result.lines.push_back({begin, end, widthWithoutTrailingSpaces(begin, end)});
    };

    std::size_t lineStart = 0;
    std::size_t breakAt = std::u32string_view::npos;  // first code point of the next line
    float x = 0.0f;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            result.glyphX[i] = x;
            endLine(lineStart, i);
            lineStart = i + 1;
            breakAt = std::u32string_view::npos;
            x = 0.0f;
            ++i;
            continue;
        }
        const float advance = result.glyphAdvance[i];
        if (wrap && !IsSpace(c) && x + advance > limit && i > lineStart) {
            const std::size_t next = breakAt != std::u32string_view::npos ? breakAt : i;
            endLine(lineStart, next);
            lineStart = next;
            breakAt = std::u32string_view::npos;
            x = 0.0f;
            for (std::size_t k = lineStart; k < i; ++k) {
                result.glyphX[k] = x;
                x += result.glyphAdvance[k];
            }
            continue;  // place the same code point again on the new line
        }
        result.glyphX[i] = x;
        x += advance;
        if (IsSpace(c)) breakAt = i + 1;
        ++i;
    }
    endLine(lineStart, text.size());

    float width = 0.0f;
    for (const auto& line : result.lines) width = line.width > width ? line.width : width;
    result.size = {width, result.lineHeight * static_cast<float>(result.lines.size())};
    if (text.empty()) result.size = {0.0f, result.lineHeight};
    return result;
}

}  // namespace Platform::Ui
