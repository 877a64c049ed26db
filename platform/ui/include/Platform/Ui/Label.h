#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/RichText.h"
#include "Platform/Ui/TextLayout.h"
#include "Platform/Ui/UiEnums.h"

namespace Platform::Ui {

// A rich-text label: UTF-8 text with markup (see RichText), measured with its font (the
// UI's default font when it names none). Its preferred width is the widest line without
// wrapping; its preferred height is the height of the text wrapped at the rectangle's
// current width (with wrapping on). Text, font and size changes mark the layout dirty.
class Label : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The font in use: the label's own, else the UI's default (may be null: all sizes 0).
    const Font* GetFont() const;
    void SetFont(std::shared_ptr<const Font> font);
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size);
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float multiple);
    bool GetEnableWordWrapping() const { return _wordWrap; }
    void SetEnableWordWrapping(bool value);
    bool GetRichText() const { return _richText; }
    void SetRichText(bool value);
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) {
        _alignment = alignment;
        SetVerticesDirty();
    }

    // The text without markup, and its links.
    const RichText::Parsed& GetParsedText() const;
    // The text laid out at maxWidth (wrapping as the label wraps): (width, height).
    Engine::Vector2 GetPreferredValues(float maxWidth) const;
    Engine::Vector2 GetPreferredValues(std::string_view text, float maxWidth) const;
    // The layout the renderer draws: wrapped at the rectangle's width.
    const TextLayoutResult& GetTextLayout() const;

    // The index of the link whose letters contain the screen point, or -1.
    int FindIntersectingLink(Engine::Vector2 screenPoint, const ICanvasCamera* camera) const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return 0.0f; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1.0f; }
    float GetMinHeight() const override { return 0.0f; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1.0f; }
    int GetLayoutPriority() const override { return 0; }

    void OnRectTransformDimensionsChange() override;

private:
    void Changed();
    TextLayoutResult LayoutAt(std::u32string_view plain, float maxWidth) const;

    std::string _text;
    std::shared_ptr<const Font> _font;
    float _fontSize = 36.0f;
    float _lineSpacing = 1.0f;
    bool _wordWrap = true;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;

    mutable bool _parsedValid = false;
    mutable RichText::Parsed _parsed;
    mutable bool _layoutValid = false;
    mutable float _layoutWidth = 0.0f;
    mutable TextLayoutResult _layout;
    mutable bool _preferredWidthValid = false;
    mutable float _preferredWidth = 0.0f;
};

}  // namespace Platform::Ui
