/*
 * Turns parsed rich text into one style for each byte of its plain text. Read first resets the
 * styles, then colours the links, then applies the spans in order, so a later step overrides or
 * scales what an earlier one set. ParseColor serves the colour spans and can also be called alone.
 */
#include "Platform/Render/RichTextStyle.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Platform::Render {

namespace {

// The value of one hex digit in either case, or -1, which ParseColor takes as a malformed colour.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    Engine::Color color;
};

// Names must be lower case here, since ParseColor lowers the text before it compares.
constexpr NamedColor Names[] = {
    {"black", Engine::Color::Black()},    {"white", Engine::Color::White()},       {"red", Engine::Color::Red()},
    {"green", Engine::Color::Green()},    {"blue", Engine::Color::Blue()},         {"yellow", Engine::Color::Yellow()},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}}, {"purple", {0.63f, 0.13f, 0.94f, 1.0f}}, {"grey", Engine::Color::Gray()},
    {"gray", Engine::Color::Gray()},
};

}  // namespace

// Takes # with 3, 6 or 8 hex digits, or a name from the table. On failure color keeps the value it
// had.
bool RichTextStyle::ParseColor(std::string_view text, Engine::Color& color) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view digits = text.substr(1);
        std::vector<int> values;
        for (char c : digits) {
            const int v = Hex(c);
            if (v < 0) return false;
            values.push_back(v);
        }
        // A short digit is doubled by the factor 17: in #f80 the 8 becomes 136, as 88 would. In
        // #ff8000 the second pair gives 8 * 16 + 0 = 128, or about 0.502.
        const auto channel = [&](std::size_t i, bool shortForm) {
            const int v = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
            return static_cast<float>(v) / 255.0f;
        };
        if (values.size() == 3) {
            color = {channel(0, true), channel(1, true), channel(2, true), 1.0f};
        } else if (values.size() == 6 || values.size() == 8) {
            color = {channel(0, false), channel(1, false), channel(2, false),
                     values.size() == 8 ? channel(3, false) : 1.0f};
        } else {
            return false;
        }
        return true;
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& named : Names) {
        if (lower == named.name) {
            color = named.color;
            return true;
        }
    }
    return false;
}

std::vector<GlyphStyle> RichTextStyle::Read(const Ui::RichText::Parsed& parsed) {
    std::vector<GlyphStyle> styles;
    Read(parsed, styles);
    return styles;
}

// Refills the caller's vector, so its storage can be reused from one text to the next.
void RichTextStyle::Read(const Ui::RichText::Parsed& parsed, std::vector<GlyphStyle>& styles) {
    styles.assign(parsed.plain.size(), GlyphStyle{});
    const auto each = [&styles](std::size_t begin, std::size_t end, auto apply) {
        // A range that runs past the text is cut at its end, and one that begins there touches
        // nothing.
        for (std::size_t i = begin; i < std::min(end, styles.size()); ++i) apply(styles[i]);
    };
    // Links go first so that a colour span over a link wins.
    for (const auto& link : parsed.links) {
        each(link.begin, link.end, [](GlyphStyle& s) {
            s.hasColor = true;
            s.color = LinkColor;
        });
    }
    // Spans are listed in the order they open, so an inner colour overrides an outer one.
    for (const auto& span : parsed.spans) {
        if (span.name == "b") {
            each(span.begin, span.end, [](GlyphStyle& s) { s.bold = true; });
        } else if (span.name == "sup") {
            each(span.begin, span.end, [](GlyphStyle& s) {
                s.superscript = true;
                // Sizes multiply, so nesting adds up: sup inside a Title gives 1.25 * 0.6 = 0.75.
                s.sizeScale *= 0.6f;
            });
        } else if (span.name == "color") {
            Engine::Color color;
            // An unreadable colour skips its span, and the text keeps the colour of whatever
            // encloses it.
            if (!ParseColor(span.value, color)) continue;
            each(span.begin, span.end, [color](GlyphStyle& s) {
                s.hasColor = true;
                s.color = color;
            });
        } else if (span.name == "style") {
            if (span.value == "Title" || span.value == "H1") {
                each(span.begin, span.end, [](GlyphStyle& s) {
                    s.bold = true;
                    s.sizeScale *= 1.25f;
                });
            } else if (span.value == "Link") {
                each(span.begin, span.end, [](GlyphStyle& s) {
                    s.hasColor = true;
                    s.color = LinkColor;
                });
            }
        }
    }
}

}  // namespace Platform::Render
