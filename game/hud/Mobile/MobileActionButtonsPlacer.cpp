/*
 * Turns a button's index into an angle, the angle into an offset and the offset into a world
 * position. Moving the buttons and drawing the preview share that one path, so the preview's line
 * ends match where the buttons would go. Both work from the current content values and keep no
 * state between calls.
 */
#include "game/hud/Mobile/MobileActionButtonsPlacer.h"

#include <cmath>
#include <numbers>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Game::Hud {

using Platform::Engine::Vector3;

// With a rotation of 90 and a radius of 100, index 0 lands at (0, 100), index 1 at 210 degrees,
// about (-86.6, -50), and index 2 at 330 degrees, about (86.6, -50).
Platform::Engine::Vector2 MobileActionButtonsPlacer::OffsetOf(std::size_t index) const {
    const float degrees = rotationAngleDegrees + StepDegrees * static_cast<float>(index);
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

std::optional<Vector3> MobileActionButtonsPlacer::PlaceOf(std::size_t index) const {
    const Platform::Ui::RectTransform* centre = center.Get();
    if (!centre) return std::nullopt;
    const Platform::Engine::Vector2 offset = OffsetOf(index);
    // The centre's world position plus its anchored position: the places the scenes were
    // saved with.
    const Vector3 world = centre->GetGameObject().GetTransform().GetPosition();
    const auto anchored = centre->GetAnchoredPosition();
    return Vector3{world.x + anchored.x + offset.x, world.y + anchored.y + offset.y, 0.0f};
}

void MobileActionButtonsPlacer::UpdateElementsPositioning() {
    if (uiElements.size() != RequiredElementCount) {
        Platform::Log::Debug::LogError("Exactly 3 UI elements are required.");
        return;
    }
    for (std::size_t i = 0; i < RequiredElementCount; ++i) {
        Platform::Ui::RectTransform* element = uiElements[i].Get();
        const std::optional<Vector3> place = PlaceOf(i);
        // An empty slot is skipped without shifting the others, since a place depends on the index
        // alone.
        if (!element || !place) continue;
        element->GetGameObject().GetTransform().SetPosition(*place);
        element->SetSizeWithCurrentAnchors(Platform::Ui::RectTransform::Axis::Horizontal, itemSize);
        element->SetSizeWithCurrentAnchors(Platform::Ui::RectTransform::Axis::Vertical, itemSize);
    }
}

std::vector<MobileActionButtonsPlacer::PreviewShape> MobileActionButtonsPlacer::Preview() const {
    std::vector<PreviewShape> shapes;
    const Platform::Ui::RectTransform* centre = center.Get();
    if (!centre || uiElements.size() != RequiredElementCount) return shapes;
    const Vector3 from = centre->GetGameObject().GetTransform().GetPosition();
    for (std::size_t i = 0; i < RequiredElementCount; ++i) {
        PreviewShape shape;
        shape.lineFrom = from;
        // PlaceOf is empty just when the centre is missing, and that case has already returned
        // above.
        shape.lineTo = *PlaceOf(i);
        shape.circleDiameter = itemSize;
        shapes.push_back(shape);
    }
    return shapes;
}

}  // namespace Game::Hud
