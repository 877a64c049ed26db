/*
 * Divides the parent's width between two windows and leaves their heights alone; a missing parent
 * stops the resize, a missing window is skipped.
 */
#include "game/ui/api/Positioners/HorizontalSplitViewport.h"

#include <algorithm>

namespace Game::UI {

void HorizontalSplitViewport::SetSplitPercent(float percent) {
    splitPercent = std::clamp(percent, 0.0f, 1.0f);
    AdjustChildrenWidths();
}

void HorizontalSplitViewport::AdjustChildrenWidths() {
    const Platform::Ui::RectTransform* parent = parentTransform.Get();
    if (!parent) return;
    const float width = parent->GetSize().x;
    if (Platform::Ui::RectTransform* left = leftWindow.Get()) {
        // The percent is a fraction: 0.3 of a parent 1000 wide gives 300 here and 700 on the
        // right.
        left->SetSizeDelta({width * splitPercent, left->GetSizeDelta().y});
    }
    if (Platform::Ui::RectTransform* right = rightWindow.Get()) {
        right->SetSizeDelta({width * (1.0f - splitPercent), right->GetSizeDelta().y});
    }
}

}  // namespace Game::UI
