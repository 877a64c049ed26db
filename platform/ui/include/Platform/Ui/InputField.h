#pragma once

#include <string>
#include <string_view>

#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// A one-line (or multi-line) text field. Selecting it starts editing; typed text and
// editing keys reach it through the event system while it is selected. Each character
// is checked against the content type (digits for a number, no spaces in an e-mail
// address...) and the character limit. The label shows the text (masked for passwords
// and PINs), the placeholder shows while it is empty. Enter ends a single-line edit
// (onSubmit, then onEndEdit), Escape restores the text the edit began with.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ITextInputHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& GetText() const { return _text; }
    // Cut to the limit; raises onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    // 0: no limit. Counted in code points.
    int GetCharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool GetReadOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    char32_t GetAsteriskChar() const { return _asterisk; }
    void SetAsteriskChar(char32_t c);

    Label* GetTextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Label* label);
    Graphic* GetPlaceholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    // In code points.
    int GetCaretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    void ActivateInputField();
    void DeactivateInputField();
    // Shows the text as it is now in the label (and the placeholder when empty).
    void ForceLabelUpdate();

    UIEvent<const std::string&>& GetOnValueChanged() { return _onValueChanged; }
    UIEvent<const std::string&>& GetOnEndEdit() { return _onEndEdit; }
    UIEvent<const std::string&>& GetOnSubmit() { return _onSubmit; }
    UIEvent<const std::string&>& GetOnSelect() { return _onSelect; }
    UIEvent<const std::string&>& GetOnDeselect() { return _onDeselect; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts(const std::u32string& text, int position, char32_t c) const;
    void Replace(std::u32string text, bool notify);
    bool IsMultiLine() const { return _lineType != LineType::SingleLine; }

    std::string _text;
    std::string _originalText;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    int _characterLimit = 0;
    bool _readOnly = false;
    char32_t _asterisk = U'*';
    Engine::ObjectHandle<Label> _textComponent;
    Engine::ObjectHandle<Graphic> _placeholder;
    bool _focused = false;
    int _caret = 0;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
    UIEvent<const std::string&> _onSubmit;
    UIEvent<const std::string&> _onSelect;
    UIEvent<const std::string&> _onDeselect;
};

}  // namespace Platform::Ui
