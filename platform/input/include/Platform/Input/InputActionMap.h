#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/Fwd.h"
#include "Platform/Input/InputAction.h"
#include "Platform/Input/InputActionAsset.h"

namespace Platform::Input {

// A named set of actions and their bindings. While any of its actions is enabled the map
// is bound to the controls of the current input system's devices, and follows devices
// that come and go.
class InputActionMap {
public:
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset& Asset() const { return _asset; }
    const std::vector<InputAction*>& Actions() const { return _actionViews; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    // By name (ignoring case) or id; null when the map has none.
    InputAction* FindAction(std::string_view nameOrId) const;
    // Throws std::invalid_argument naming the map and the action when it has none.
    InputAction& operator[](std::string_view nameOrId) const;

    // Every action of the map; a map without actions is enabled too.
    void Enable();
    void Disable();
    // Enable() was called last (an action enabled on its own leaves this as it was).
    bool Enabled() const { return _enabled; }

private:
    friend class InputActionAsset;
    friend class InputAction;
    friend class InputSystem;
    friend class ActionMapState;

    InputActionMap(InputActionAsset& asset, std::string name, std::string id);

    InputActionAsset& _asset;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputAction*> _actionViews;
    std::vector<InputBinding> _bindings;
    std::unique_ptr<ActionMapState> _state;
    bool _enabled = false;
};

}  // namespace Platform::Input
