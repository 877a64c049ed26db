/*
 * Clamps the size a label reports to layouts, passing the base label's measure and the bounds of
 * that axis through one shared function.
 */
#include "game/ui/UIText.h"

#include <algorithm>

namespace Game::UI {

void UIText::SetTextMinWidth(float value) {
    textMinWidth = value;
    SetLayoutDirty();
}

void UIText::SetTextMaxWidth(float value) {
    textMaxWidth = value;
    SetLayoutDirty();
}

float UIText::GetPreferredValue(float current, float min, float max) {
    if (min < 0.0f && max < 0.0f) return current;
    // With bounds 100 and 650, a text of 900 reports 650 and one of 40 reports 100.
    if (min > 0.0f && max > 0.0f) {
        if (current < min) return min;
        if (current > max) return max;
        return current;
    }
    // With min -1 and max 650, 900 still becomes 650.
    if (max > 0.0f) return std::min(current, max);
    return std::max(current, min);
}

float UIText::GetPreferredWidth() const {
    return GetPreferredValue(Label::GetPreferredWidth(), textMinWidth, textMaxWidth);
}

float UIText::GetPreferredHeight() const {
    return GetPreferredValue(Label::GetPreferredHeight(), textMinHeight, textMaxHeight);
}

}  // namespace Game::UI
