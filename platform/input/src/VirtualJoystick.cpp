/*
 * Turns a pointer drag into a two-axis value no longer than 1: the press point becomes the centre,
 * each drag is measured from it, and release or disabling returns the value to zero.
 */
#include "Platform/Input/VirtualJoystick.h"

#include "Platform/Ui/EventData.h"

namespace Platform::Input {

float VirtualJoystick::GetAxis(std::string_view name) const {
    if (name == horizontalInputName) return _value.x;
    if (name == verticalInputName) return _value.y;
    return 0.0f;
}

void VirtualJoystick::SetStickOffset(Engine::Vector2 offset) {
    if (radius <= 0.0f) {
        _value = {};
        return;
    }
    // With a radius of 50, an offset of (100, 0) becomes (2, 0) and is clamped to (1, 0).
    const Engine::Vector2 value = Engine::Vector2::ClampMagnitude(offset / radius, 1.0f);
    _value = value.Magnitude() < deadZone ? Engine::Vector2{} : value;
}

void VirtualJoystick::OnPointerDown(Ui::PointerEventData& eventData) {
    _centre = eventData.position;
    SetStickOffset({});
}

void VirtualJoystick::OnDrag(Ui::PointerEventData& eventData) { SetStickOffset(eventData.position - _centre); }

void VirtualJoystick::OnPointerUp(Ui::PointerEventData&) { SetStickOffset({}); }

void VirtualJoystick::OnDisable() {
    _value = {};
    VirtualControl::OnDisable();
}

}  // namespace Platform::Input
