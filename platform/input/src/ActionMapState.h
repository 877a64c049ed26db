#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CompositeDefinition.h"
#include "InputProcessor.h"
#include "Platform/Input/Fwd.h"
#include "Platform/Input/InputControlPath.h"
#include "Platform/Input/InputEnums.h"
#include "Platform/Input/InputValue.h"
#include "PressInteraction.h"

namespace Platform::Input {

// What one action map knows beyond its asset data: its bindings compiled (paths,
// processors, interactions, composites), and while any of its actions is enabled, the
// controls they resolved to with their last values and each action's phase machine.
class ActionMapState {
public:
    explicit ActionMapState(InputActionMap& map);
    ~ActionMapState();
    ActionMapState(const ActionMapState&) = delete;
    ActionMapState& operator=(const ActionMapState&) = delete;

    InputActionMap& Map() const { return _map; }

    // Once, after the asset's data is in: false with the reason naming the binding.
    bool Compile(std::string& error);

    void ActionEnabled(InputAction& action);
    void ActionDisabled(InputAction& action);
    std::vector<InputControl*> ControlsOf(const InputAction& action) const;

    // From the input system.
    void OnDeviceChanged(int deviceId);
    void RunInitialStateChecks();
    // The devices, the asset's mask or its device list changed: resolve again, and
    // cancel what lost its controls.
    void Rebind();
    // The system is going away: forget its controls without running handlers.
    void Detach();

private:
    struct CompiledBinding {
        int action = -1;
        std::vector<InputProcessor> processors;
        PressInteraction interaction;
        std::optional<CompositeDefinition> composite;
        int part = -1;
        std::optional<InputControlPath> path;
        std::vector<std::string> groups;
    };
    struct CompiledAction {
        std::vector<InputProcessor> processors;
        PressInteraction interaction;
        InputValue rest;
    };
    // One control one binding resolved to.
    struct Entry {
        InputControl* control;
        int deviceId;
        int binding;
        int action;
        int composite;  // -1 unless a part
        int part;
        int source;  // the action's source, when not a part
        InputValue raw;
        InputValue value;
    };
    struct Composite {
        int binding;
        int action;
        int source;
        std::vector<int> entries;
        InputValue value;
        InputControl* lastControl = nullptr;
    };
    // What an action follows: a control entry or a composite.
    struct Source {
        int entry = -1;
        int composite = -1;
        int binding = -1;
    };
    struct Runtime {
        std::vector<Source> sources;
        int driver = -1;
        float driverMagnitude = 0.0f;
        bool pendingInitialCheck = false;
    };

    const InputSettings& Settings() const;
    long long Now() const;
    bool PassesFilters(const CompiledBinding& binding) const;
    void Bind();
    void Unbind();
    InputValue EvaluateComposite(const Composite& composite) const;
    InputValue SourceValue(const Source& source) const;
    InputControl* SourceControl(const Source& source) const;
    const PressInteraction& InteractionOf(int action) const;
    void PickDriver(int action);
    void SourceChanged(int action, int source, InputControl* control);
    // Runs the phase machine of the action on its driver's current value.
    void Step(int action);
    void PassThrough(int action, InputValue value, InputControl* control);
    void TrackPress(InputAction& action, float magnitude, float pressPoint);
    // Enters the phase and runs its handlers; false when they disabled the action,
    // rebound the map or moved the phase on themselves.
    bool Fire(InputAction& action, InputActionPhase phase, InputControl* control);
    bool AnyEnabled() const;

    InputActionMap& _map;
    std::vector<CompiledBinding> _bindings;
    std::vector<CompiledAction> _actions;
    std::vector<Runtime> _runtime;
    std::vector<Entry> _entries;
    std::vector<Composite> _composites;
    InputSystem* _system = nullptr;
    bool _bound = false;
    // Counts the bindings and unbindings, so a loop can tell its entries were replaced.
    unsigned _generation = 0;
};

}  // namespace Platform::Input
