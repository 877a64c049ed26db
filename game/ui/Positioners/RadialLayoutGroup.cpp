#include "game/ui/Positioners/RadialLayoutGroup.h"

#include <cmath>
#include <numbers>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"

namespace Game::UI {

void RadialLayoutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    CalculateRadial();
}

void RadialLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateRadial();
}

void RadialLayoutGroup::CalculateLayoutInputVertical() { CalculateRadial(); }

void RadialLayoutGroup::CalculateRadial() {
    const Platform::Engine::Transform& own = GetTransform();
    const int count = own.ChildCount();
    if (count == 0) return;
    float angle = StartAngle;
    // A single child has no neighbour to step to; it stays at the start angle.
    const float step = count > 1 ? (MaxAngle - MinAngle) / static_cast<float>(count - 1) : 0.0f;
    constexpr float degreesToRadians = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count; ++i) {
        Platform::Engine::Transform* child = own.GetChild(i);
        auto* rect = child ? child->GetGameObject().GetComponent<Platform::Ui::RectTransform>() : nullptr;
        if (!rect) continue;
        // Centred first, so that the position set next is the one that stays.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        const float radians = angle * degreesToRadians;
        child->SetLocalPosition({std::cos(radians) * fDistance, std::sin(radians) * fDistance, 0.0f});
        angle += step;
    }
}

}  // namespace Game::UI
