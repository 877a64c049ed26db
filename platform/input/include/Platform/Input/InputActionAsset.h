#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/Fwd.h"
#include "Platform/Input/InputActionMap.h"

namespace Platform::Input {

// One binding of an action map as the asset gives it. A composite binding ("Dpad",
// "2DVector", "1DAxis" in `path`) is followed by its parts, whose names are the parts
// they fill ("up", "negative", ...).
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    // Binding groups separated by ';' as the file has them (";Gamepad").
    std::string groups;
    // The name of the action it drives.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

// A control scheme an asset declares: a name and the binding group it selects.
struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
};

// Action maps read from the input-action asset JSON: "name", "maps" (each with "name",
// "id", "actions" and "bindings") and "controlSchemes". An action has "name", "type"
// (Value, Button or PassThrough), "id", "expectedControlType", "processors",
// "interactions" and "initialStateCheck"; a binding "name", "id", "path",
// "interactions", "processors", "groups", "action", "isComposite" and
// "isPartOfComposite". Missing members are empty (false); everything present is checked.
//
// Processors: "Scale(factor)", "ScaleVector2(x,y)", "Invert", "InvertVector2(invertX,
// invertY)", "Clamp(min,max)", "AxisDeadzone(min,max)", "StickDeadzone(min,max)" and
// "NormalizeVector2", comma-separated, each parameter given as name=value. Interactions:
// "Press(pressPoint,behavior)". Composites: "2DVector(mode)" and "Dpad(mode)" with parts
// up, down, left and right (mode 0: pressed parts give a unit vector, 1: the same
// unnormalised, 2: the parts' analog values), and "1DAxis(minValue,maxValue,
// whichSideWins)" with parts negative and positive (whichSideWins 0: both cancel out,
// 1: positive wins, 2: negative wins).
//
// Handlers may enable and disable actions and maps, switch maps and add or remove
// devices; they must not destroy the asset whose action is calling them.
class InputActionAsset {
public:
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Null, with the reason in `error` (naming the map, action or binding), for text that
    // is not a valid asset.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, std::string& error);

    const std::string& Name() const { return _name; }
    const std::vector<InputActionMap*>& ActionMaps() const { return _mapViews; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return _controlSchemes; }
    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    // "Map/Action", an action's name (the first map that has it) or its id. With
    // throwIfNotFound a miss throws std::invalid_argument, else it answers null.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction& action) const;
    // Every action, maps in order.
    std::vector<InputAction*> Actions() const;
    // The first binding that has every non-empty field of the mask (paths and names
    // ignoring case, groups by any one group); its index in its map's bindings and its
    // action, or -1 and null.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    void Enable();
    void Disable();
    // Every map is enabled.
    bool Enabled() const;

    // Only bindings of this group take part (none: all do).
    const std::optional<std::string>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<std::string> group);
    // Only these devices' controls take part (none: every device's).
    std::optional<std::vector<InputDevice*>> Devices() const;
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);

private:
    friend class ActionMapState;

    InputActionAsset() = default;
    // Binds the enabled maps again after a change of mask or devices.
    void Rebind();

    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputActionMap*> _mapViews;
    std::vector<InputControlScheme> _controlSchemes;
    std::optional<std::string> _bindingMask;
    std::optional<std::vector<int>> _deviceIds;
};

}  // namespace Platform::Input
