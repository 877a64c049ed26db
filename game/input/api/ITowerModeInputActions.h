#pragma once

#include "Platform/Input/CallbackContext.h"

namespace Game::Input {

// One method per action of the "TowerModeInput" map, each hearing that action's started,
// performed and cancelled phases once the instance is added to the map's view.
class ITowerModeInputActions {
public:
    virtual ~ITowerModeInputActions() = default;
    virtual void OnMove(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnDesktopZoom(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnPointerPosition(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnPointerPress(const Platform::Input::CallbackContext& context) = 0;
};

}  // namespace Game::Input
