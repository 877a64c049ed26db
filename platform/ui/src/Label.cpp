#include "Platform/Ui/Label.h"

#include <limits>

#include "Platform/Ui/Font.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/TextLayout.h"
#include "Platform/Ui/UIRuntime.h"
#include "Platform/Ui/Utf8.h"

namespace Platform::Ui {

namespace {
constexpr float Unbounded = std::numeric_limits<float>::infinity();
}

void Label::Changed() {
    _parsedValid = false;
    _layoutValid = false;
    _preferredWidthValid = false;
    SetLayoutDirty();
    SetVerticesDirty();
}

void Label::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    Changed();
}

const Font* Label::GetFont() const {
    if (_font) return _font.get();
    const UIRuntime* runtime = UIRuntime::TryCurrent();
    return runtime ? runtime->GetDefaultFont().get() : nullptr;
}

void Label::SetFont(std::shared_ptr<const Font> font) {
    _font = std::move(font);
    Changed();
}

void Label::SetFontSize(float size) {
    if (_fontSize == size || !(size > 0.0f)) return;
    _fontSize = size;
    Changed();
}

void Label::SetLineSpacing(float multiple) {
    if (_lineSpacing == multiple) return;
    _lineSpacing = multiple;
    Changed();
}

void Label::SetEnableWordWrapping(bool value) {
    if (_wordWrap == value) return;
    _wordWrap = value;
    Changed();
}

void Label::SetRichText(bool value) {
    if (_richText == value) return;
    _richText = value;
    Changed();
}

const RichText::Parsed& Label::GetParsedText() const {
    if (!_parsedValid) {
        const std::u32string decoded = Utf8::Decode(_text);
        _parsed = _richText ? RichText::Parse(decoded) : RichText::Parsed{decoded, {}, {}};
        _parsedValid = true;
    }
    return _parsed;
}

TextLayoutResult Label::LayoutAt(std::u32string_view plain, float maxWidth) const {
    TextSettings settings;
    settings.fontSize = _fontSize;
    settings.lineSpacing = _lineSpacing;
    settings.wordWrap = _wordWrap;
    settings.maxWidth = maxWidth;
    return TextLayout::Layout(GetFont(), plain, settings);
}

Engine::Vector2 Label::GetPreferredValues(float maxWidth) const {
    return LayoutAt(GetParsedText().plain, maxWidth).size;
}

Engine::Vector2 Label::GetPreferredValues(std::string_view text, float maxWidth) const {
    const std::u32string decoded = Utf8::Decode(text);
    const std::u32string plain = _richText ? RichText::Parse(decoded).plain : decoded;
    return LayoutAt(plain, maxWidth).size;
}

const TextLayoutResult& Label::GetTextLayout() const {
    const RectTransform* rect = GetRectTransform();
    const float width = rect ? rect->GetRect().width : Unbounded;
    if (!_layoutValid || width != _layoutWidth) {
        _layout = LayoutAt(GetParsedText().plain, width);
        _layoutWidth = width;
        _layoutValid = true;
    }
    return _layout;
}

float Label::GetPreferredWidth() const {
    if (!_preferredWidthValid) {
        _preferredWidth = LayoutAt(GetParsedText().plain, Unbounded).size.x;
        _preferredWidthValid = true;
    }
    return _preferredWidth;
}

float Label::GetPreferredHeight() const { return GetTextLayout().size.y; }

void Label::OnRectTransformDimensionsChange() {
    Graphic::OnRectTransformDimensionsChange();
    // Wrapped text changes height with the width.
    if (_wordWrap) SetLayoutDirty();
}

int Label::FindIntersectingLink(Engine::Vector2 screenPoint, const ICanvasCamera* camera) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return -1;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera);
    if (!local) return -1;
    const RichText::Parsed& parsed = GetParsedText();
    if (parsed.links.empty()) return -1;
    const TextLayoutResult& layout = GetTextLayout();
    const Engine::Rect bounds = rect->GetRect();
    const int anchor = static_cast<int>(_alignment);
    const float horizontal = static_cast<float>(anchor % 3) * 0.5f;
    const float vertical = static_cast<float>(anchor / 3) * 0.5f;
    const float top = bounds.yMax() - (bounds.height - layout.size.y) * vertical;
    for (std::size_t lineIndex = 0; lineIndex < layout.lines.size(); ++lineIndex) {
        const auto& line = layout.lines[lineIndex];
        const float lineTop = top - layout.lineHeight * static_cast<float>(lineIndex);
        if (local->y > lineTop || local->y < lineTop - layout.lineHeight) continue;
        const float left = bounds.xMin() + (bounds.width - line.width) * horizontal;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float x0 = left + layout.glyphX[i];
            if (local->x < x0 || local->x > x0 + layout.glyphAdvance[i]) continue;
            for (std::size_t link = 0; link < parsed.links.size(); ++link) {
                if (i >= parsed.links[link].begin && i < parsed.links[link].end) return static_cast<int>(link);
            }
            return -1;
        }
    }
    return -1;
}

}  // namespace Platform::Ui
