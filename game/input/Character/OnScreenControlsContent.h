#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Input {

// The on-screen controls of the roaming character, over the mobile HUD's layer: the
// controls manager on an object of its own that holds the movement stick (bottom left)
// and the sprint control, the layer's action buttons made controls under their names
// ("Jump", "Fire1", "Action"), and the pinch control beside them, which measures in every
// view. The mobile HUD shows or hides the whole layer.
class OnScreenControlsContent final {
public:
    static constexpr const char* ControlsObjectName = "OnScreenControls";
    static constexpr const char* JoystickObjectName = "Joystick";
    static constexpr const char* SprintObjectName = "SprintControl";
    static constexpr const char* PinchObjectName = "OnScreenPinchControl";
    // The key the sprint control holds: the roaming map's speed change reads either shift.
    static constexpr const char* SprintControlPath = "<Keyboard>/leftShift";

    // Everything it adds sits under the layer, which the HUD's injector injects.
    static void Build(Platform::Ui::RectTransform& mobileLayer);
};

}  // namespace Game::Input
