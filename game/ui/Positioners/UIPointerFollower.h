#pragma once

#include "game/ui/Positioners/UIPositioner.h"

namespace Game::UI {

// Keeps the element's `anchor` point at the pointer plus `offset`, clamped inside its
// parent less `padding`, every frame while a pointer device exists.
class UIPointerFollower : public UIPositioner {
public:
    Platform::Ui::TextAnchor anchor = Platform::Ui::TextAnchor::UpperLeft;
    Platform::Engine::Vector2 offset;
    Platform::Ui::RectOffset padding;

    // The frame's placement; public so a tooltip can place itself at once when shown.
    void Follow();

protected:
    void Update() override { Follow(); }
};

}  // namespace Game::UI
