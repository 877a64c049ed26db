/*
 * Implements one node in a device's tree of controls. Paths are walked down through the children
 * and built up through the parents. A value comes from the reader if there is one, which computes
 * it from other controls, and otherwise from the stored state.
 */
#include "Platform/Input/InputControl.h"

#include <algorithm>
#include <stdexcept>

#include "NameMatch.h"
#include "Platform/Input/InputDevice.h"

namespace Platform::Input {

InputControl::InputControl(InputDevice& device, InputControl* parent, std::string name, std::string layout,
                           InputValueType type, std::vector<std::string> usages, Reader reader)
    : _device(device),
      _parent(parent),
      _name(std::move(name)),
      _layout(std::move(layout)),
      _type(type),
      _usages(std::move(usages)),
      _reader(std::move(reader)),
      _state(InputValue::Zero(type)) {}

// The extra matches run one way: asking a Key control for "Button" succeeds, but asking a Button
// control for "Key" does not.
bool InputControl::IsLayout(std::string_view layout) const {
    if (EqualsIgnoreCase(layout, _layout)) return true;
    if (EqualsIgnoreCase(layout, "Button")) return EqualsIgnoreCase(_layout, "Key");
    if (EqualsIgnoreCase(layout, "Vector2"))
        return EqualsIgnoreCase(_layout, "Stick") || EqualsIgnoreCase(_layout, "Dpad");
    return false;
}

bool InputControl::HasUsage(std::string_view usage) const {
    return std::any_of(_usages.begin(), _usages.end(),
                       [usage](const std::string& own) { return EqualsIgnoreCase(own, usage); });
}

// Goes down one child per path segment. An empty path yields this control itself, and so does the
// end of "stick/" for the child "stick", because nothing is left after the slash.
InputControl* InputControl::TryGetChildControl(std::string_view path) const {
    const InputControl* control = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto& children = control->_children;
        const auto found = std::find_if(children.begin(), children.end(), [name](const InputControl* child) {
            return EqualsIgnoreCase(child->_name, name);
        });
        if (found == children.end()) return nullptr;
        control = *found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // The cast is needed because the walk starts at a const this, which the empty path returns.
    return const_cast<InputControl*>(control);
}

InputControl& InputControl::operator[](std::string_view path) const {
    InputControl* control = TryGetChildControl(path);
    if (!control) throw std::invalid_argument("Control '" + Path() + "' has no control '" + std::string(path) + "'");
    return *control;
}

// Prepends each ancestor in turn, so "x" under "stick" on device "Pad" gives "/Pad/stick/x".
std::string InputControl::Path() const {
    std::string path = _name;
    for (const InputControl* up = _parent; up; up = up->_parent) path = up->_name + "/" + path;
    return "/" + _device.Name() + "/" + path;
}

InputValue InputControl::ReadValue() const { return _reader ? _reader() : _state; }

}  // namespace Platform::Input
