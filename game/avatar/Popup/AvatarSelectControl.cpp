/*
 * Moves a list picker's index and reports each step through the callbacks that Init stored.
 */
#include "game/avatar/Popup/AvatarSelectControl.h"

#include <utility>

#include "Platform/Ui/Label.h"

namespace Game::Avatar {

void AvatarSelectControl::Init(int startIndex, int length, IndexChanged onIndexChanged, Cleared onClear) {
    _index = startIndex;
    _length = length < 0 ? 0 : length;
    _onIndexChanged = std::move(onIndexChanged);
    _onClear = std::move(onClear);
}

void AvatarSelectControl::SetValueText(const std::string& text) {
    if (valueLabel) valueLabel->SetText(text);
}

void AvatarSelectControl::AdvancePosition(int delta) {
    if (_length <= 0) return;
    // With a length of 5, previous from −1 makes −2 and wraps to 4, while next from 4 makes 5 and
    // wraps to 0.
    int index = _index + delta;
    if (index < 0) index = _length - 1;
    if (index >= _length) index = 0;
    _index = index;
    if (_onIndexChanged) _onIndexChanged(index);
}

void AvatarSelectControl::OnClearButton() {
    // The action takes the place of the reset, so the index stays unless the action changes it.
    if (_onClear) {
        _onClear();
        return;
    }
    _index = -1;
    if (_onIndexChanged) _onIndexChanged(-1);
}

}  // namespace Game::Avatar
