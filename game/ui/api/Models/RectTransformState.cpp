/*
 * Copies a stored layout onto a live rectangle, with the parent first and the position last, so
 * that the position is set under the final parent, pivot and anchors.
 */
#include "game/ui/api/Models/RectTransformState.h"

#include "Platform/Engine/Transform.h"

namespace Game::UI {

void RectTransformState::ApplyTo(Platform::Ui::RectTransform& target) const {
    if (SetParent) {
        if (Platform::Ui::RectTransform* parent = Parent.Get())
            target.GetTransform().SetParent(&parent->GetTransform(), false);
    }
    target.SetPivot(Pivot);
    target.SetAnchorMin(AnchorMin);
    target.SetAnchorMax(AnchorMax);
    // AnchoredPosition serves both modes; taken as a local position it also sets z to 0.
    if (PositionIsLocal) target.GetTransform().SetLocalPosition({AnchoredPosition.x, AnchoredPosition.y, 0.0f});
    else target.SetAnchoredPosition(AnchoredPosition);
}

}  // namespace Game::UI
