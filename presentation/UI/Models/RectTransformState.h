#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RectTransform.h"

namespace Runtime::UI {

// A stored layout of a UI rectangle, applied to move an element between two places
// (before and in the game).
struct RectTransformState {
    bool SetParent = false;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> Parent;
    bool PositionIsLocal = false;
    Platform::Engine::Vector2 AnchoredPosition;
    Platform::Engine::Vector2 Pivot{0.5f, 0.5f};
    Platform::Engine::Vector2 AnchorMin{0.5f, 0.5f};
    Platform::Engine::Vector2 AnchorMax{0.5f, 0.5f};

    void ApplyTo(Platform::Ui::RectTransform& target) const;
};

}  // namespace Runtime::UI
