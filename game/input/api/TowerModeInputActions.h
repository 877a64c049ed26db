#pragma once

#include "game/input/api/ITowerModeInputActions.h"
#include "game/input/api/KorvoInputMapView.h"

namespace Game::Input {

// The "TowerModeInput" map of KorvoInput: one accessor per action, named after the action
// without its blanks.
class TowerModeInputActions final : public KorvoInputMapView<ITowerModeInputActions> {
public:
    explicit TowerModeInputActions(const Platform::Input::InputActionAsset& asset);

    Platform::Input::InputAction& Move() const { return ActionAt(0); }
    Platform::Input::InputAction& DesktopZoom() const { return ActionAt(1); }
    Platform::Input::InputAction& PointerPosition() const { return ActionAt(2); }
    Platform::Input::InputAction& PointerPress() const { return ActionAt(3); }
};

}  // namespace Game::Input
