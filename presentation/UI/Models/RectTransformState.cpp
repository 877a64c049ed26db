/*
 * Applies a stored layout to a UI rectangle. The position comes after the pivot and the anchors,
 * because an anchored position is measured from them.
 */
#include "presentation/UI/Models/RectTransformState.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"

namespace Runtime::UI {

void RectTransformState::ApplyTo(Platform::Ui::RectTransform& target) const {
    Platform::Engine::Transform& transform = target.GetGameObject().GetTransform();
    if (SetParent) {
        auto* parent = Parent.Get();
        // With SetParent on and an empty handle, the target is left without a parent.
        transform.SetParent(parent ? &parent->GetGameObject().GetTransform() : nullptr, false);
    }
    target.SetPivot(Pivot);
    target.SetAnchorMin(AnchorMin);
    target.SetAnchorMax(AnchorMax);
    if (PositionIsLocal) {
        // A local position also puts the depth back to 0.
        transform.SetLocalPosition(Platform::Engine::Vector3{AnchoredPosition.x, AnchoredPosition.y, 0.0f});
    } else {
        target.SetAnchoredPosition(AnchoredPosition);
    }
}

}  // namespace Runtime::UI
