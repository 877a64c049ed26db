#pragma once

#include "Platform/Input/CallbackContext.h"

namespace Game::Input {

// One method per action of the "UI" map, each hearing that action's started,
// performed and cancelled phases once the instance is added to the map's view.
class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnSubmit(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnCancel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnPoint(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnClick(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnScrollWheel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnMiddleClick(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnRightClick(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnTrackedDevicePosition(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleAdminPanel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnTab(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleTestingTab(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleChatWindow(const Platform::Input::CallbackContext& context) = 0;
};

}  // namespace Game::Input
