#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RectTransform.h"

namespace Game::UI {

// A stored layout of a UI rectangle, applied to another one at run time.
struct RectTransformState {
    bool SetParent = false;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> Parent;
    bool PositionIsLocal = false;
    Platform::Engine::Vector2 AnchoredPosition;
    Platform::Engine::Vector2 Pivot{0.5f, 0.5f};
    Platform::Engine::Vector2 AnchorMin{0.5f, 0.5f};
    Platform::Engine::Vector2 AnchorMax{0.5f, 0.5f};

    // Re-parents (not keeping the world position) only with SetParent; a parent that is
    // gone leaves the target where it is.
    void ApplyTo(Platform::Ui::RectTransform& target) const;
};

}  // namespace Game::UI
