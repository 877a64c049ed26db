/*
 * Builds a device's tree of controls and moves input values into it. Some controls store a state,
 * while derived ones compute their value from others through a reader, so a write to a vector or
 * pad is passed on to the parts that store it. Accumulating axes add up writes until
 * MarkAccumulatorsStale is called; the next write then starts afresh, and ResetStaleAccumulators
 * zeroes those that got none.
 */
#include "Platform/Input/InputDevice.h"

#include <algorithm>
#include <stdexcept>

#include "NameMatch.h"

namespace Platform::Input {

// The first layout becomes the device name, so the list must not be empty. The name is read from
// the member because the parameter has been moved from, which relies on _layouts being declared
// before _name.
InputDevice::InputDevice(std::vector<std::string> layouts, std::vector<std::string> usages)
    : _layouts(std::move(layouts)), _usages(std::move(usages)), _name(_layouts.front()) {}

InputDevice::~InputDevice() = default;

bool InputDevice::IsLayout(std::string_view layout) const {
    return std::any_of(_layouts.begin(), _layouts.end(),
                       [layout](const std::string& own) { return EqualsIgnoreCase(own, layout); });
}

bool InputDevice::HasUsage(std::string_view usage) const {
    return std::any_of(_usages.begin(), _usages.end(),
                       [usage](const std::string& own) { return EqualsIgnoreCase(own, usage); });
}

// An empty path gives null here, unlike on a control, because a device is not a control itself.
// The first segment is matched here and the rest is left to the child found.
InputControl* InputDevice::TryGetChildControl(std::string_view path) const {
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto found = std::find_if(_children.begin(), _children.end(), [name](const InputControl* child) {
        return EqualsIgnoreCase(child->Name(), name);
    });
    if (found == _children.end()) return nullptr;
    return slash == std::string_view::npos ? *found : (*found)->TryGetChildControl(path.substr(slash + 1));
}

InputControl& InputDevice::operator[](std::string_view path) const {
    InputControl* control = TryGetChildControl(path);
    if (!control) throw std::invalid_argument("Device '" + _name + "' has no control '" + std::string(path) + "'");
    return *control;
}

// Takes ownership in _owned, while the parent's or device's child list and _all keep plain
// pointers. These stay valid when the vectors grow, because only the unique_ptr moves, not the
// control.
InputControl& InputDevice::Adopt(std::unique_ptr<InputControl> control) {
    InputControl& adopted = *control;
    if (adopted._parent) {
        adopted._parent->_children.push_back(&adopted);
    } else {
        _children.push_back(&adopted);
    }
    _all.push_back(&adopted);
    _owned.push_back(std::move(control));
    return adopted;
}

InputControl& InputDevice::AddControl(InputControl* parent, std::string name, std::string layout, InputValueType type,
                                      std::vector<std::string> usages) {
    return Adopt(std::unique_ptr<InputControl>(
        new InputControl(*this, parent, std::move(name), std::move(layout), type, std::move(usages), nullptr)));
}

InputControl& InputDevice::AddDerived(InputControl* parent, std::string name, std::string layout, InputValueType type,
                                      InputControl::Reader reader, std::vector<std::string> usages) {
    return Adopt(std::unique_ptr<InputControl>(new InputControl(*this, parent, std::move(name), std::move(layout), type,
                                                                std::move(usages), std::move(reader))));
}

InputControl& InputDevice::AddButton(std::string name, std::vector<std::string> usages, InputControl* parent) {
    return AddControl(parent, std::move(name), "Button", InputValueType::Float, std::move(usages));
}

InputControl& InputDevice::AddAxis(std::string name, std::vector<std::string> usages, InputControl* parent) {
    return AddControl(parent, std::move(name), "Axis", InputValueType::Float, std::move(usages));
}

InputControl& InputDevice::AddVector2(std::string name, InputControl* parent, bool accumulates,
                                      std::vector<std::string> usages) {
    // The 2-D value is read from its parts, which hold the state; its reader is set once
    // the parts exist.
    InputControl& vector = AddDerived(
        parent, std::move(name), "Vector2", InputValueType::Vector2, [] { return InputValue(); }, std::move(usages));
    // x must be added before y: AddStick picks them by their position among the children.
    InputControl* x = &AddAxis("x", {}, &vector);
    InputControl* y = &AddAxis("y", {}, &vector);
    x->_accumulates = y->_accumulates = accumulates;
    if (accumulates) {
        _accumulators.push_back(x);
        _accumulators.push_back(y);
    }
    // Captures the two axes by pointer and reads their stored state directly, so the vector keeps
    // no copy that could fall out of step.
    vector._reader = [x, y] { return InputValue::Of(Engine::Vector2(x->_state.x, y->_state.x)); };
    return vector;
}

InputControl& InputDevice::AddStick(std::string name, std::vector<std::string> usages) {
    InputControl& stick = AddVector2(std::move(name), nullptr, false, std::move(usages));
    // Set after creation so that the stick reuses the x and y parts of a vector. IsLayout still
    // accepts "Vector2" for it.
    stick._layout = "Stick";
    const InputControl* x = stick.Children()[0];
    const InputControl* y = stick.Children()[1];
    const auto direction = [this, &stick](const char* part, const InputControl* axis, float sign) {
        // Each direction is one half of an axis, cut to the range 0 to 1. With x at -0.6, left
        // reads 0.6 and right reads 0.
        AddDerived(&stick, part, "Axis", InputValueType::Float,
                   [axis, sign] { return InputValue::Of(std::clamp(axis->ReadValue().x * sign, 0.0f, 1.0f)); });
    };
    direction("up", y, 1.0f);
    direction("down", y, -1.0f);
    direction("left", x, -1.0f);
    direction("right", x, 1.0f);
    return stick;
}

// The reverse of a stick: the four buttons store the state, and the pad with its x and y is
// derived from them.
InputControl& InputDevice::AddDpad(std::string name, std::vector<std::string> usages) {
    InputControl& pad = AddDerived(
        nullptr, std::move(name), "Dpad", InputValueType::Vector2, [] { return InputValue(); }, std::move(usages));
    const InputControl* up = &AddButton("up", {}, &pad);
    const InputControl* down = &AddButton("down", {}, &pad);
    const InputControl* left = &AddButton("left", {}, &pad);
    const InputControl* right = &AddButton("right", {}, &pad);
    const auto axis = [up, down, left, right](bool horizontal) {
        // Opposite buttons cancel out. Up and left held at 1 give (-1, 1); left and right held
        // together give x = 0.
        return horizontal ? right->ReadValue().x - left->ReadValue().x : up->ReadValue().x - down->ReadValue().x;
    };
    // The lambda is copied into the readers along with its four button pointers, so it does not
    // depend on this function's locals.
    pad._reader = [axis] { return InputValue::Of(Engine::Vector2(axis(true), axis(false))); };
    AddDerived(&pad, "x", "Axis", InputValueType::Float, [axis] { return InputValue::Of(axis(true)); });
    AddDerived(&pad, "y", "Axis", InputValueType::Float, [axis] { return InputValue::Of(axis(false)); });
    return pad;
}

InputControl& InputDevice::AddAnyOf(std::string name, std::vector<InputControl*> keys) {
    return AddDerived(nullptr, std::move(name), "Key", InputValueType::Float, [keys] {
        // Starting from 0 means that an empty list reads as 0 and negative values are ignored.
        float strongest = 0.0f;
        for (const InputControl* key : keys) strongest = std::max(strongest, key->ReadValue().x);
        return InputValue::Of(strongest);
    });
}

// Tells in advance whether Write has somewhere to put a value of this type, following the same
// choice between x/y and the four directions. Keep the two in step.
bool InputDevice::CanWrite(const InputControl& control, InputValueType type) {
    if (control.HoldsState()) return control.ValueType() == type;
    if (type != InputValueType::Vector2) return false;
    const InputControl* x = control.TryGetChildControl("x");
    const InputControl* y = control.TryGetChildControl("y");
    // True for a vector or stick. A pad also has x and y, but they are derived, so it goes on to
    // the directions.
    if (x && y && x->HoldsState() && y->HoldsState()) return true;
    for (const char* direction : {"up", "down", "left", "right"}) {
        const InputControl* part = control.TryGetChildControl(direction);
        if (!part || !part->HoldsState()) return false;
    }
    return true;
}

// Stores the value directly, or splits a Vector2 among the parts by calling itself. OnStateWritten
// then runs for each part written and, if all succeeded, once more for the control as a whole.
bool InputDevice::Write(InputControl& control, InputValue value) {
    if (control.HoldsState()) {
        if (control.ValueType() != value.type) return false;
        // Writes of 3 and 2 add up to 5. After MarkAccumulatorsStale a write of 4 replaces that
        // sum, and clearing the flag below lets later writes add to it again.
        if (control._accumulates && !control._stale) {
            control._state.x += value.x;
            control._state.y += value.y;
            control._state.z += value.z;
            control._state.w += value.w;
        } else {
            control._state = value;
        }
        control._stale = false;
        OnStateWritten(control);
        return true;
    }
    if (value.type != InputValueType::Vector2) return false;
    InputControl* x = control.TryGetChildControl("x");
    InputControl* y = control.TryGetChildControl("y");
    bool written = false;
    if (x && y && x->HoldsState() && y->HoldsState()) {
        // The && stops at the first refusal, so y is not written if x was refused.
        written = Write(*x, InputValue::Of(value.x)) && Write(*y, InputValue::Of(value.y));
    } else {
        // A direction pad: each button is pressed by the sign of its axis.
        const auto press = [&control, this](const char* direction, bool pressed) {
            InputControl* part = control.TryGetChildControl(direction);
            return part && Write(*part, InputValue::Of(pressed ? 1.0f : 0.0f));
        };
        // All four buttons are written, so those not pressed are released. (-0.3, 1) presses up
        // and left and releases down and right; an axis at 0 releases both of its buttons.
        written = press("up", value.y > 0.0f) && press("down", value.y < 0.0f) && press("left", value.x < 0.0f) &&
                  press("right", value.x > 0.0f);
    }
    if (written) OnStateWritten(control);
    return written;
}

void InputDevice::MarkAccumulatorsStale() {
    for (InputControl* control : _accumulators) control->_stale = true;
}

// Call it after the writes that follow MarkAccumulatorsStale: a written axis is no longer stale
// and keeps its value. Returns true only if some value really changed. The flag stays set, so the
// next write still replaces.
bool InputDevice::ResetStaleAccumulators() {
    bool moved = false;
    for (InputControl* control : _accumulators) {
        if (!control->_stale) continue;
        const InputValue rest = InputValue::Zero(control->ValueType());
        if (control->_state == rest) continue;
        control->_state = rest;
        moved = true;
    }
    return moved;
}

}  // namespace Platform::Input
