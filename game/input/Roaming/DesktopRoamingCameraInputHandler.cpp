/*
 * Reads pan and zoom from the roaming input actions for the base class, whose Update asks for them
 * each frame. The start of a fire press records whether the pointer was over UI, and the base
 * CanPanInput later reads that flag, so the press event has to come before the pan it governs.
 */
#include "game/input/Roaming/DesktopRoamingCameraInputHandler.h"

#include "Platform/Input/InputAction.h"
#include "base/utils/ApplicationUtility.h"

namespace Game::Input {

using Platform::Engine::Vector2;

DesktopRoamingCameraInputHandler::DesktopRoamingCameraInputHandler(Platform::Di::IObjectResolver& resolver)
    : RoamingCameraInputHandler(resolver) {
    RoamingModeInputActions& roaming = Korvo().RoamingModeInput();
    _fire1Started = roaming.Fire1().Started().Subscribe([this](const auto&) { OnFirePressStarted(); });
    _fire2Started = roaming.Fire2().Started().Subscribe([this](const auto&) { OnFirePressStarted(); });
}

DesktopRoamingCameraInputHandler::~DesktopRoamingCameraInputHandler() { DesktopRoamingCameraInputHandler::Dispose(); }

// Also run by the destructor, where the callbacks that capture this must be cut before the object
// goes.
void DesktopRoamingCameraInputHandler::Dispose() {
    _fire1Started.Disconnect();
    _fire2Started.Disconnect();
    RoamingCameraInputHandler::Dispose();
}

// So a drag that begins on a button never turns the camera, until the next press.
void DesktopRoamingCameraInputHandler::OnFirePressStarted() {
    // Tested only at the press, so a drag that later crosses UI keeps turning. Pressing the second
    // button during a drag tests again and replaces the answer.
    SetCameraPanStartedOnUI(Manager().IsUIElementHovered(-1));
}

bool DesktopRoamingCameraInputHandler::IsActive() const { return !Base::Utils::ApplicationUtility::IsMobilePlatform(); }

bool DesktopRoamingCameraInputHandler::CanPanInput() const {
    const RoamingModeInputActions& roaming = Korvo().RoamingModeInput();
    return RoamingCameraInputHandler::CanPanInput() && (roaming.Fire1().IsPressed() || roaming.Fire2().IsPressed());
}

bool DesktopRoamingCameraInputHandler::CanZoomInput() const {
    return RoamingCameraInputHandler::CanZoomInput() && !Manager().IsUIElementHovered(-1);
}

std::pair<bool, Vector2> DesktopRoamingCameraInputHandler::TryGetPanInput() {
    if (!CanPanInput()) return {false, Vector2{}};
    return {true, Korvo().RoamingModeInput().Look().ReadValue<Vector2>()};
}

std::pair<bool, float> DesktopRoamingCameraInputHandler::TryGetZoomInput() {
    if (!CanZoomInput()) return {false, 0.0f};
    // Negated because the base adds this to the camera distance: with a positive ZoomSensitivity,
    // a wheel reading of 1 brings the camera nearer.
    return {true, -Korvo().RoamingModeInput().MouseScrollWheel().ReadValue<float>()};
}

}  // namespace Game::Input
