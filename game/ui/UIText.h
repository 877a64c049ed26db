#pragma once

#include "Platform/Ui/Label.h"

namespace Game::UI {

// A rich-text label whose preferred size is clamped, so a surrounding layout grows with
// the text up to a bound and wraps it beyond (the tooltip's width). A bound of 0 or below
// is no bound; -1 by default.
class UIText : public Platform::Ui::Label {
public:
    float textMinWidth = -1.0f;
    float textMinHeight = -1.0f;
    float textMaxWidth = -1.0f;
    float textMaxHeight = -1.0f;

    float TextMinWidth() const { return textMinWidth; }
    // Marks the layout dirty, so the frame's layout pass measures the label again.
    void SetTextMinWidth(float value);
    float TextMaxWidth() const { return textMaxWidth; }
    void SetTextMaxWidth(float value);

    // Both bounds negative: current. Both above 0: current clamped, min checked first (so
    // a min above max wins below min). Else a max above 0 caps it; else min floors it.
    static float GetPreferredValue(float current, float min, float max);

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;
};

}  // namespace Game::UI
