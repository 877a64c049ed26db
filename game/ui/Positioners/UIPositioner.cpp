/*
 * Converts screen points to local positions for a UI element and moves it there. Awake picks the
 * canvas whose camera the conversions need, UICamera reads that camera on each call, and the
 * overloads pass it with the element's rectangle to UITransformExtension. Setters do nothing
 * without a rectangle.
 */
#include "game/ui/Positioners/UIPositioner.h"

#include "Platform/Engine/GameObject.h"

namespace Game::UI {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

void UIPositioner::Awake() {
    Platform::Ui::Canvas* outermost = nullptr;
    for (Platform::Engine::Transform* node = GetTransform().GetParent(); node; node = node->GetParent()) {
        // Each canvas found replaces the one before, so the highest wins: with one on the parent
        // and one on the root, the root's is kept.
        if (auto* canvas = node->GetGameObject().GetComponent<Platform::Ui::Canvas>()) outermost = canvas;
    }
    // The element's own canvas counts only when no ancestor has one.
    if (auto* own = GetGameObject().GetComponent<Platform::Ui::Canvas>(); own && !outermost) outermost = own;
    // An overlay canvas draws without a camera, so the handle stays empty and UICamera returns
    // null, which stands for screen space in the conversions.
    if (outermost && outermost->GetRenderMode() != Platform::Ui::RenderMode::ScreenSpaceOverlay) {
        _cameraCanvas = outermost;
    }
}

const Platform::Ui::ICanvasCamera* UIPositioner::UICamera() const {
    const Platform::Ui::Canvas* canvas = _cameraCanvas.Get();
    return canvas ? canvas->GetWorldCamera() : nullptr;
}

Vector2 UIPositioner::GetLocalPosition(Vector2 screenPoint) const {
    const auto* rect = RectTransform();
    return rect ? UITransformExtension::GetLocalPosition(*rect, UICamera(), screenPoint) : Vector2::Zero();
}
Vector2 UIPositioner::GetLocalPosition(Vector2 screenPoint, Vector2 offset) const {
    const auto* rect = RectTransform();
    return rect ? UITransformExtension::GetLocalPosition(*rect, UICamera(), screenPoint, offset) : Vector2::Zero();
}
Vector2 UIPositioner::GetLocalPosition(Vector2 screenPoint, Vector2 offset, Platform::Ui::TextAnchor anchor) const {
    const auto* rect = RectTransform();
    return rect ? UITransformExtension::GetLocalPosition(*rect, UICamera(), screenPoint, offset, anchor)
                : Vector2::Zero();
}
Vector3 UIPositioner::GetLocalPosition(Platform::Ui::RectOffset padding) const {
    const auto* rect = RectTransform();
    // Without a rectangle this returns the present local position instead of zero, so a caller
    // applying the result leaves the element where it is.
    return rect ? UITransformExtension::GetLocalPosition(*rect, padding) : GetTransform().GetLocalPosition();
}
void UIPositioner::SetPosition(Vector2 screenPoint) {
    if (auto* rect = RectTransform()) UITransformExtension::SetPosition(*rect, UICamera(), screenPoint);
}
void UIPositioner::SetPosition(Vector2 screenPoint, Vector2 offset) {
    if (auto* rect = RectTransform()) UITransformExtension::SetPosition(*rect, UICamera(), screenPoint, offset);
}
void UIPositioner::SetPosition(Vector2 screenPoint, Vector2 offset, Platform::Ui::TextAnchor anchor) {
    if (auto* rect = RectTransform()) UITransformExtension::SetPosition(*rect, UICamera(), screenPoint, offset, anchor);
}
void UIPositioner::SetPosition(Platform::Ui::RectOffset padding) {
    if (auto* rect = RectTransform()) UITransformExtension::SetPosition(*rect, padding);
}
// Takes a position already in local space, so unlike the screen-point overloads it needs no
// camera.
void UIPositioner::SetPosition(Vector3 localPosition, Platform::Ui::RectOffset padding) {
    if (auto* rect = RectTransform()) UITransformExtension::SetPosition(*rect, localPosition, padding);
}

}  // namespace Game::UI
