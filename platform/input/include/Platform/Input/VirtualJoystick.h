#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "Platform/Input/VirtualControl.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Input {

// An on-screen stick: a finger that comes down on it sets its centre, and the finger's
// offset from there, over `radius` screen pixels and at most 1 long, is the stick's value.
// A value shorter than `deadZone` reads as 0. The value is the horizontal input name's
// axis (x) and the vertical one's (y); lifting the finger or hiding the stick returns it
// to 0.
class VirtualJoystick : public VirtualControl,
                        public Ui::IPointerDownHandler,
                        public Ui::IDragHandler,
                        public Ui::IPointerUpHandler {
public:
    std::string horizontalInputName = "Horizontal";
    std::string verticalInputName = "Vertical";
    float radius = 100.0f;
    float deadZone = 0.1f;

    float GetAxis(std::string_view name) const override;
    std::vector<std::string> InputNames() const override { return {horizontalInputName, verticalInputName}; }
    Engine::Vector2 StickValue() const { return _value; }

    // The finger's offset from the stick's centre in screen pixels.
    void SetStickOffset(Engine::Vector2 offset);
    void OnPointerDown(Ui::PointerEventData& eventData) override;
    void OnDrag(Ui::PointerEventData& eventData) override;
    void OnPointerUp(Ui::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    Engine::Vector2 _centre;
    Engine::Vector2 _value;
};

}  // namespace Platform::Input
