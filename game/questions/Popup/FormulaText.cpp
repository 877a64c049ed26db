/*
 * Takes the size commands off the front of a formula text, turns them into a font scale and shows
 * the rest on a label. SetText and SetFontSize store their value and go through Apply, which
 * parses the whole text again, so shown text and scale always belong together. Without a label the
 * values are still kept.
 */
#include "game/questions/Popup/FormulaText.h"

#include <algorithm>

#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"

namespace Game::Questions {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The command `name` (ordinal) at `at`, ending where the letters end; its length or 0.
std::size_t CommandAt(std::string_view text, std::size_t at, std::string_view name) {
    // Needs at <= text.size(), as substr throws beyond that; at the very end it gives an empty
    // view and no match.
    if (text.substr(at, name.size()) != name) return 0;
    const std::size_t end = at + name.size();
    // Keeps a longer command such as \largest from being taken for \large.
    if (end < text.size() && IsLetter(text[end])) return 0;
    return name.size();
}

// The length of "{...}" at `at` (no nesting), or 0.
std::size_t GroupAt(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '{') return 0;
    const std::size_t close = text.find('}', at);
    return close == std::string_view::npos ? 0 : close - at + 1;
}

}  // namespace

FormulaText::Parsed FormulaText::Parse(std::string_view text) {
    Parsed parsed;
    std::size_t at = 0;
    // Each round takes one command and the blanks after it; the first thing that is not a
    // size command starts the text.
    for (;;) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        // The last size command wins: "\large \Large x" gives XLargeScale and the text "x".
        if (const std::size_t length = CommandAt(text, at, "\\Large")) {
            parsed.Scale = XLargeScale;
            at += length;
            continue;
        }
        if (const std::size_t length = CommandAt(text, at, "\\large")) {
            parsed.Scale = LargeScale;
            at += length;
            continue;
        }
        if (const std::size_t length = CommandAt(text, at, "\\setlength")) {
            const std::size_t first = GroupAt(text, at + length);
            const std::size_t second = first ? GroupAt(text, at + length + first) : 0;
            // Both groups must follow without blanks, as in "\setlength{a}{b}", which skips 10 + 3
            // + 3 characters. Otherwise the command stays as the start of the text.
            if (second) {
                at += length + first + second;
                continue;
            }
        }
        break;
    }
    parsed.Text = std::string(text.substr(std::min(at, text.size())));
    return parsed;
}

void FormulaText::SetText(std::string text) {
    _text = std::move(text);
    Apply();
}

void FormulaText::SetFontSize(float size) {
    _fontSize = size;
    Apply();
}

void FormulaText::SetMaxWidth(float width) {
    _maxWidth = width;
    // The width is stored first, so it is kept without a label; zero or less leaves the label's
    // width alone.
    if (!label || width <= 0.0f) return;
    if (Platform::Ui::RectTransform* rect = label->GetRectTransform())
        rect->SetSizeWithCurrentAnchors(Platform::Ui::RectTransform::Axis::Horizontal, width);
}

void FormulaText::Apply() {
    Parsed parsed = Parse(_text);
    _shownText = std::move(parsed.Text);
    _scale = parsed.Scale;
    if (!label) return;
    // With rich text off, a "<" in a formula is shown and not read as a tag.
    label->SetRichText(false);
    label->SetFontSize(ShownFontSize());
    label->SetText(_shownText);
}

}  // namespace Game::Questions
