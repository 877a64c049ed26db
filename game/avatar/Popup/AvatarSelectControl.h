#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Avatar {

// A picker over a list: previous, next and clear buttons around a value. Index −1 means
// nothing is picked. Previous and next wrap around the ends; from −1, next gives the
// first entry and previous the last. Over an empty list they do nothing. Clear runs the
// clear action when there is one, else picks nothing and reports −1.
class AvatarSelectControl : public Platform::Engine::Component {
public:
    using IndexChanged = std::function<void(int)>;
    using Cleared = std::function<void()>;

    // Content: the label that names the picked entry (optional).
    Platform::Ui::Label* valueLabel = nullptr;

    // Replaces the list length and both actions of an earlier Init, so each press is
    // handled once however often the control was initialised.
    void Init(int startIndex, int length, IndexChanged onIndexChanged, Cleared onClear = nullptr);
    // Sets the index without running the index-changed action.
    void SetIndex(int index) { _index = index; }
    void SetValueText(const std::string& text);

    int Index() const { return _index; }
    int Length() const { return _length; }

    void OnPreviousButton() { AdvancePosition(-1); }
    void OnNextButton() { AdvancePosition(1); }
    void OnClearButton();

private:
    void AdvancePosition(int delta);

    int _index = -1;
    int _length = 0;
    IndexChanged _onIndexChanged;
    Cleared _onClear;
};

}  // namespace Game::Avatar
