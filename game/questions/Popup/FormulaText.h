#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Questions {

// A question's or an answer's text as the content writes it: a formula text with TeX-like
// commands. There is no formula renderer here: the size commands that open the text
// ("\large", "\Large", with a "\setlength{...}{...}" beside them) make the text larger and
// are taken off, and the rest is shown as it stands, as plain text (markup and all, so a
// "<" of a formula is never read as a tag).
class FormulaText : public Platform::Engine::Component {
public:
    // "\large" and "\Large" against the text's own size.
    static constexpr float LargeScale = 1.2f;
    static constexpr float XLargeScale = 1.44f;

    // Content.
    Platform::Ui::Label* label = nullptr;

    // The text with its commands, as given.
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // What the label shows: the text without its opening size commands.
    const std::string& ShownText() const { return _shownText; }

    // The text's own size, before a size command scales it.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    // The size the label draws with.
    float ShownFontSize() const { return _fontSize * _scale; }

    // The widest the text may lay out; the label's rectangle takes it (0: left as built).
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width);

    struct Parsed {
        std::string Text;
        float Scale = 1.0f;
    };
    // Reads the size commands at the start of the text, and the blanks after them.
    static Parsed Parse(std::string_view text);

private:
    void Apply();

    std::string _text;
    std::string _shownText;
    float _fontSize = 36.0f;
    float _scale = 1.0f;
    float _maxWidth = 0.0f;
};

}  // namespace Game::Questions
