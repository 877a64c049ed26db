#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Ui/RichText.h"

namespace Platform::Render {

// How each plain code point of a label is drawn, read from the styling spans of its
// markup: "<b>" bold, "<color=#RRGGBB>" / "#RRGGBBAA" / a colour name, "<sup>" smaller
// and raised, "<style=Title>" (bold and larger) or "<style=Link>" (the link colour), and
// "<link=...>" text in the link colour. Unknown colours and styles leave the text as is.
struct GlyphStyle {
    bool bold = false;
    bool superscript = false;
    float sizeScale = 1.0f;
    bool hasColor = false;
    Engine::Color color = Engine::Color::White();
};

class RichTextStyle {
public:
    // The colour links are drawn in unless a colour tag says otherwise.
    static constexpr Engine::Color LinkColor{0.29f, 0.62f, 1.0f, 1.0f};

    static std::vector<GlyphStyle> Read(const Ui::RichText::Parsed& parsed);
    // The same into `styles`, whose storage is kept from label to label.
    static void Read(const Ui::RichText::Parsed& parsed, std::vector<GlyphStyle>& styles);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a name ("red", "white", ...); false when unknown.
    static bool ParseColor(std::string_view text, Engine::Color& color);
};

}  // namespace Platform::Render
