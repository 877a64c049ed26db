#pragma once

#include <optional>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Input/Fwd.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Input {

// A button on screen that drives a device control: a pointer down on it sends 1 to the
// control its path names ("<Keyboard>/leftShift"), lifting sends 0, and whatever reads
// that control (the actions bound to it) sees a press. The control is the first one the
// path names among the current input system's devices; when no device of the path's
// layout is there, the button adds one of its own for the on-screen controls (keyboard,
// mouse, gamepad, joystick, pen or touchscreen). A path that names nothing is logged once
// and the values are dropped. Disabled after sending a value other than 0, it sends 0.
class OnScreenButton : public Engine::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    std::string controlPath;

    void OnPointerDown(Ui::PointerEventData& eventData) override;
    void OnPointerUp(Ui::PointerEventData& eventData) override;

    // The value last sent; none before the first.
    std::optional<float> LastSentValue() const { return _lastSent; }

protected:
    // Queues the value for the control (applied at the input system's next update).
    void SendValueToControl(float value);
    void OnDisable() override;

private:
    InputControl* ResolveControl();

    std::optional<float> _lastSent;
    std::string _loggedPath;
};

}  // namespace Platform::Input
