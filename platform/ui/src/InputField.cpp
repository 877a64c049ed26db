/*
 * Edits text that is stored as UTF-8 while the caret and the limit count code points. Typing, edit
 * keys and SetText all end in Replace, which applies the limit, keeps the caret in range,
 * refreshes the label and raises the change event. Typing and keys work only while the field is
 * focused: ActivateInputField saves the text that Escape restores, and DeactivateInputField
 * reports the end of the edit.
 */
#include "Platform/Ui/InputField.h"

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Utf8.h"

namespace Platform::Ui {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Everything from U+00C0 up counts as a letter, so accented Latin, Greek or Cyrillic input passes
// without a character table.
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0x00C0; }

}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    ForceLabelUpdate();
}

void InputField::OnDisable() {
    // Cleared directly rather than through DeactivateInputField, so disabling a focused field
    // raises no end-edit event.
    _focused = false;
    Selectable::OnDisable();
}

void InputField::SetText(std::string text) { Replace(Utf8::Decode(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Replace(Utf8::Decode(text), false); }

void InputField::Replace(std::u32string text, bool notify) {
    if (_characterLimit > 0 && text.size() > static_cast<std::size_t>(_characterLimit)) {
        text.resize(static_cast<std::size_t>(_characterLimit));
    }
    std::string encoded = Utf8::Encode(text);
    // Done before the equality test, so the caret is in range even when the text stays the same.
    // With limit 5, seven characters are cut to five and a caret at 7 moves to 5.
    if (_caret > static_cast<int>(text.size())) _caret = static_cast<int>(text.size());
    // Unchanged text raises no event, so a handler that sets the same text again does not loop.
    if (encoded == _text) return;
    _text = std::move(encoded);
    ForceLabelUpdate();
    // Comes last, so a handler sees the new text, caret and label.
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    // Every other content type forces a single line. The type filters later typing only; text
    // already held stays.
    if (type != ContentType::Standard && type != ContentType::Autocorrected && type != ContentType::Password) {
        _lineType = LineType::SingleLine;
    }
    ForceLabelUpdate();
}

void InputField::SetCharacterLimit(int limit) {
    // 0 means no limit, and negative values are turned into it.
    _characterLimit = limit < 0 ? 0 : limit;
    // Passing the current text through Replace applies the new limit at once, with an event if the
    // text gets shorter.
    Replace(Utf8::Decode(_text), true);
}

void InputField::SetAsteriskChar(char32_t c) {
    _asterisk = c;
    ForceLabelUpdate();
}

void InputField::SetTextComponent(Label* label) {
    _textComponent = label;
    ForceLabelUpdate();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    ForceLabelUpdate();
}

void InputField::SetCaretPosition(int position) {
    // Counted on decoded text: an accented letter stored in two bytes is one caret step.
    const int length = static_cast<int>(Utf8::Decode(_text).size());
    _caret = position < 0 ? 0 : (position > length ? length : position);
}

void InputField::ForceLabelUpdate() {
    if (Label* label = _textComponent.Get()) {
        if (_contentType == ContentType::Password || _contentType == ContentType::Pin) {
            // One mask character per code point, so the label shows the length but not the text.
            label->SetText(Utf8::Encode(std::u32string(Utf8::Decode(_text).size(), _asterisk)));
        } else {
            label->SetText(_text);
        }
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    // A click and a selection can both lead here; the focus test keeps the second call from
    // overwriting the saved original text.
    if (_focused || !IsActive() || !IsInteractable()) return;
    _focused = true;
    _originalText = _text;
    _caret = static_cast<int>(Utf8::Decode(_text).size());
    MarkChanged();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a handler that calls this again returns at once.
    _focused = false;
    MarkChanged();
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (!_focused) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    _onSelect.Invoke(_text);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Runs first, so listeners get the end-edit event before the deselect event.
    DeactivateInputField();
    _onDeselect.Invoke(_text);
    Selectable::OnDeselect(eventData);
}

// Decides whether c may be inserted at position in text. Line breaks depend on the line type
// alone; other control characters, tab included, are refused for every content type.
bool InputField::Accepts(const std::u32string& text, int position, char32_t c) const {
    if (c == U'\n' || c == U'\r') return IsMultiLine() && _lineType == LineType::MultiLineNewline;
    if (c < 0x20) return false;
    switch (_contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            // A minus is taken once and only at the front: with the caret at 0, "5" can become
            // "-5".
            return IsDigit(c) || (c == U'-' && position == 0 && text.find(U'-') == std::u32string::npos);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && position == 0 && text.find(U'-') == std::u32string::npos) ||
                   (c == U'.' && text.find(U'.') == std::u32string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress:
            return IsDigit(c) || IsLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
    }
    return false;
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused || _readOnly) return;
    std::u32string text = Utf8::Decode(_text);
    bool changed = false;
    for (char32_t c : Utf8::Decode(utf8)) {
        if (_characterLimit > 0 && text.size() >= static_cast<std::size_t>(_characterLimit)) break;
        // Each character is judged against the text built so far, and refused ones are skipped.
        // Pasting "1.2.3" into an empty decimal field gives "1.23".
        if (!Accepts(text, _caret, c)) continue;
        text.insert(static_cast<std::size_t>(_caret), 1, c);
        ++_caret;
        changed = true;
    }
    // One call for the whole input, so a paste raises a single change event.
    if (changed) Replace(std::move(text), true);
}

void InputField::OnEditKey(EditKey key) {
    if (!_focused) return;
    std::u32string text = Utf8::Decode(_text);
    const int length = static_cast<int>(text.size());
    switch (key) {
        case EditKey::Backspace:
            if (_readOnly || _caret == 0) return;
            // The caret stands between characters. In "abc" with the caret at 2, Backspace leaves
            // "ac" with the caret at 1, while Delete leaves "ab" with the caret still at 2.
            text.erase(static_cast<std::size_t>(_caret - 1), 1);
            --_caret;
            Replace(std::move(text), true);
            return;
        case EditKey::Delete:
            if (_readOnly || _caret >= length) return;
            text.erase(static_cast<std::size_t>(_caret), 1);
            Replace(std::move(text), true);
            return;
        case EditKey::Left:
            if (_caret > 0) --_caret;
            return;
        case EditKey::Right:
            if (_caret < length) ++_caret;
            return;
        case EditKey::Home:
            _caret = 0;
            return;
        case EditKey::End:
            _caret = length;
            return;
        case EditKey::Enter:
            if (_lineType == LineType::MultiLineNewline) {
                // The line break goes through normal typing, so the read-only flag and the
                // character limit apply to it.
                OnTextInput("\n");
                return;
            }
            _onSubmit.Invoke(_text);
            DeactivateInputField();
            return;
        case EditKey::Escape:
            // Restored before the edit ends, so the end-edit event carries the original text; a
            // change event comes first if the text had been altered.
            Replace(Utf8::Decode(_originalText), true);
            DeactivateInputField();
            return;
    }
}

}  // namespace Platform::Ui
