/*
 * Turns an action map's bindings into live control sources and runs the phases of its actions.
 * Compile parses the map into _actions and _bindings, and Bind matches those with the system's
 * devices to fill _entries, _composites and each action's sources. A device change refreshes entry
 * values, moves the action's driver (its most actuated source) and goes on to Step or PassThrough,
 * which call the handlers through Fire. The lists refer to each other by index, and handlers may
 * rebuild them in the middle of a loop; _generation changes with each rebuild so that the loops
 * can tell and stop.
 */
#include "ActionMapState.h"

#include <algorithm>

#include "NameMatch.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputActionMap.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"

namespace Platform::Input {

namespace {

// Stands in while no system is attached, so Settings() has something to refer to at any time.
const InputSettings DefaultSettings{};

// The value an action reads while nothing drives it. A type not listed here, the empty one
// included, rests as a Float zero.
InputValue RestOf(const std::string& expectedControlType) {
    if (EqualsIgnoreCase(expectedControlType, "Vector2") || EqualsIgnoreCase(expectedControlType, "Stick") ||
        EqualsIgnoreCase(expectedControlType, "Dpad"))
        return InputValue::Zero(InputValueType::Vector2);
    if (EqualsIgnoreCase(expectedControlType, "Vector3")) return InputValue::Zero(InputValueType::Vector3);
    if (EqualsIgnoreCase(expectedControlType, "Quaternion")) return InputValue::Zero(InputValueType::Quaternion);
    return InputValue::Zero(InputValueType::Float);
}

// Empty pieces are dropped: ";Keyboard;;Gamepad" gives "Keyboard" and "Gamepad". After the last
// separator, find gives npos, which min cuts to the string's length, so the last piece is taken
// and the loop ends.
std::vector<std::string> SplitGroups(const std::string& groups) {
    std::vector<std::string> split;
    std::size_t at = 0;
    while (at <= groups.size()) {
        const std::size_t end = std::min(groups.find(';', at), groups.size());
        if (end > at) split.push_back(groups.substr(at, end - at));
        at = end + 1;
    }
    return split;
}

}  // namespace

ActionMapState::ActionMapState(InputActionMap& map) : _map(map) {}

// Pairs with the Register call in ActionEnabled. Unbind and Detach set _system to null, so a state
// that has already left its system does not unregister again.
ActionMapState::~ActionMapState() {
    if (_system) _system->Unregister(*this);
}

const InputSettings& ActionMapState::Settings() const { return _system ? _system->Settings() : DefaultSettings; }

long long ActionMapState::Now() const { return _system ? _system->UpdateCount() : 0; }

// Stops at the first action or binding that does not compile, with its place and reason in
// `error`; the lists are then only partly filled. It appends without clearing, so a second call on
// the same object would shift the indexes.
bool ActionMapState::Compile(std::string& error) {
    const auto where = [this](std::size_t index, const InputBinding& binding) {
        return "map '" + _map.Name() + "', binding " + std::to_string(index) + " (action '" + binding.action +
               "', path '" + binding.path + "'): ";
    };
    for (const auto& action : _map._actions) {
        CompiledAction compiled;
        std::string reason;
        if (!InputProcessor::CompileList(action->Processors(), compiled.processors, reason) ||
            !PressInteraction::Compile(action->Interactions(), compiled.interaction, reason)) {
            error = "map '" + _map.Name() + "', action '" + action->Name() + "': " + reason;
            return false;
        }
        compiled.rest = RestOf(action->ExpectedControlType());
        _actions.push_back(std::move(compiled));
    }
    // One runtime per action in the map's order, so an action's index addresses _map._actions,
    // _actions and _runtime alike.
    _runtime.resize(_actions.size());

    int composite = -1;  // the binding index of the composite whose parts follow
    for (std::size_t index = 0; index < _map._bindings.size(); ++index) {
        const InputBinding& binding = _map._bindings[index];
        CompiledBinding compiled;
        std::string reason;
        if (!InputProcessor::CompileList(binding.processors, compiled.processors, reason) ||
            !PressInteraction::Compile(binding.interactions, compiled.interaction, reason)) {
            error = where(index, binding) + reason;
            return false;
        }
        compiled.groups = SplitGroups(binding.groups);
        if (binding.isPartOfComposite) {
            if (composite < 0) {
                error = where(index, binding) + "a part that follows no composite";
                return false;
            }
            const CompiledBinding& owner = _bindings[static_cast<std::size_t>(composite)];
            // A part follows its composite's action; the action name on the part itself does not
            // choose anything.
            compiled.action = owner.action;
            compiled.part = owner.composite->PartIndex(binding.name);
            if (compiled.part < 0) {
                error = where(index, binding) + "the composite has no part '" + binding.name + "'";
                return false;
            }
        } else {
            // An unknown action name only warns: the binding keeps action -1 and Bind skips it,
            // but its path and processors must still compile. An empty name gives -1 without the
            // warning.
            const InputAction* action = _map.FindAction(binding.action);
            compiled.action = action ? action->_index : -1;
            if (!action && !binding.action.empty()) {
                Log::Debug::LogWarning("Input " + where(index, binding) + "no such action; the binding is ignored");
            }
            // A binding that is not a part ends the run of parts, so a part that comes after a
            // plain binding is an error.
            composite = -1;
        }
        if (binding.isComposite) {
            CompositeDefinition definition;
            if (!CompositeDefinition::Compile(binding.path, definition, reason)) {
                error = where(index, binding) + reason;
                return false;
            }
            compiled.composite = definition;
            composite = static_cast<int>(index);
        } else if (!binding.path.empty()) {
            compiled.path = InputControlPath::Parse(binding.path, &reason);
            if (!compiled.path) {
                error = where(index, binding) + reason;
                return false;
            }
        }
        // Skipped bindings are stored as well, because entries and sources address _bindings by
        // the binding's position in the map.
        _bindings.push_back(std::move(compiled));
    }
    return true;
}

bool ActionMapState::AnyEnabled() const {
    return std::any_of(_map._actions.begin(), _map._actions.end(), [](const auto& action) { return action->_enabled; });
}

// Without a mask each binding passes. With one, a binding that lists no groups does not, since
// any_of over an empty list is false.
bool ActionMapState::PassesFilters(const CompiledBinding& binding) const {
    const auto& mask = _map._asset._bindingMask;
    if (!mask) return true;
    return std::any_of(binding.groups.begin(), binding.groups.end(),
                       [&mask](const std::string& group) { return EqualsIgnoreCase(group, *mask); });
}

// inputs: the system's devices (filtered by the asset's device list) and the compiled
//         bindings (filtered by the asset's binding mask);
// output: one entry per control found, one composite per composite binding, each
//         action's sources in binding order and its driver picked from current values.
void ActionMapState::Bind() {
    // Raised before the lists are cleared, so that a loop further up the call stack, which holds
    // indexes into the old ones, stops when control returns to it.
    ++_generation;
    _entries.clear();
    _composites.clear();
    for (Runtime& runtime : _runtime) {
        runtime.sources.clear();
        runtime.driver = -1;
        runtime.driverMagnitude = 0.0f;
    }
    if (!_system) return;
    std::vector<InputDevice*> devices = _system->Devices();
    // No list lets all devices through, while a list that is present but empty removes them all.
    if (const auto& ids = _map._asset._deviceIds) {
        std::erase_if(devices, [&ids](const InputDevice* device) {
            return std::find(ids->begin(), ids->end(), device->DeviceId()) == ids->end();
        });
    }
    int composite = -1;
    for (std::size_t index = 0; index < _bindings.size(); ++index) {
        const CompiledBinding& binding = _bindings[index];
        const bool isPart = binding.part >= 0;
        if (!isPart) composite = -1;
        if (binding.action < 0) continue;
        Runtime& runtime = _runtime[static_cast<std::size_t>(binding.action)];
        if (binding.composite) {
            composite = static_cast<int>(_composites.size());
            const int source = static_cast<int>(runtime.sources.size());
            // The composite's source takes its place before the parts are seen, which keeps the
            // sources in binding order; its value is filled in after the loop.
            runtime.sources.push_back({-1, composite, static_cast<int>(index)});
            _composites.push_back({static_cast<int>(index), binding.action, source, {}, {}, nullptr});
            continue;
        }
        // The mask is tested on parts and plain bindings, not on the composite itself. A composite
        // whose parts are all filtered out keeps its source and is evaluated with each part at 0.
        if ((isPart && composite < 0) || !binding.path || !PassesFilters(binding)) continue;
        for (InputDevice* device : devices) {
            for (InputControl* control : binding.path->FindControls(*device)) {
                const int entry = static_cast<int>(_entries.size());
                int source = -1;
                if (isPart) {
                    _composites[static_cast<std::size_t>(composite)].entries.push_back(entry);
                } else {
                    source = static_cast<int>(runtime.sources.size());
                    runtime.sources.push_back({entry, -1, static_cast<int>(index)});
                }
                // The value at binding time is the baseline: OnDeviceChanged reacts only to later
                // differences, while a control already held can be picked as driver right away.
                const InputValue raw = control->ReadValue();
                _entries.push_back({control, device->DeviceId(), static_cast<int>(index), binding.action,
                                    isPart ? composite : -1, binding.part, source, raw,
                                    InputProcessor::ApplyAll(binding.processors, raw, Settings())});
            }
        }
    }
    // Composites need the entries of all their parts, and drivers are chosen by comparing
    // composite values too, so the order of these two loops matters.
    for (Composite& each : _composites) each.value = EvaluateComposite(each);
    for (std::size_t action = 0; action < _runtime.size(); ++action) PickDriver(static_cast<int>(action));
}

// Leaves the system when the last action is disabled. Phases and values of the actions are not
// touched here; ActionDisabled has settled them. Clearing _bound makes the next enabled action
// bind the map afresh.
void ActionMapState::Unbind() {
    ++_generation;
    _entries.clear();
    _composites.clear();
    for (Runtime& runtime : _runtime) {
        runtime.sources.clear();
        runtime.driver = -1;
        runtime.driverMagnitude = 0.0f;
        runtime.pendingInitialCheck = false;
    }
    if (_system) _system->Unregister(*this);
    _system = nullptr;
    _bound = false;
}

void ActionMapState::ActionEnabled(InputAction& action) {
    if (!_bound) {
        _bound = true;
        _system = InputSystem::TryCurrent();
        if (_system) {
            _system->Register(*this);
        } else {
            Log::Debug::LogError("Input action map '" + _map.Name() +
                                 "' was enabled with no input system running; its actions have no controls");
        }
        Bind();
    } else {
        // The map is already bound for another action. Values stayed current while this action was
        // disabled, but its driver did not, because OnDeviceChanged skips SourceChanged for
        // disabled actions.
        PickDriver(action._index);
    }
    Runtime& runtime = _runtime[static_cast<std::size_t>(action._index)];
    // A Value action picks up a control that is already held when it is enabled. Other types wait
    // for a change unless they ask for the check.
    runtime.pendingInitialCheck = action._initialStateCheck || action._type == InputActionType::Value;
}

// Expects _enabled to be false already: the test after the handlers and AnyEnabled both read it.
void ActionMapState::ActionDisabled(InputAction& action) {
    const std::size_t index = static_cast<std::size_t>(action._index);
    const bool running = action._phase == InputActionPhase::Started || action._phase == InputActionPhase::Performed;
    // Set before Canceled is raised, because the handlers' context is built from _value and should
    // carry the rest value.
    action._value = _actions[index].rest;
    if (action._pressed) {
        action._pressed = false;
        action._releasedUpdate = Now();
    }
    _runtime[index].pendingInitialCheck = false;
    if (running) Fire(action, InputActionPhase::Canceled, nullptr);
    // The handlers may have enabled it again.
    if (action._enabled) return;
    action._phase = InputActionPhase::Disabled;
    action._activeControl = nullptr;
    if (_bound && !AnyEnabled()) Unbind();
}

std::vector<InputControl*> ActionMapState::ControlsOf(const InputAction& action) const {
    std::vector<InputControl*> controls;
    for (const Entry& entry : _entries) {
        if (entry.action == action._index) controls.push_back(entry.control);
    }
    return controls;
}

// Several controls on one part do not add up: the strongest counts, so two keys at 1 give 1. A
// part with no control stays 0. The binding's own processors run on the combined result, after
// those of the parts.
InputValue ActionMapState::EvaluateComposite(const Composite& composite) const {
    const CompiledBinding& binding = _bindings[static_cast<std::size_t>(composite.binding)];
    float parts[CompositeDefinition::MaxParts] = {};
    for (int index : composite.entries) {
        const Entry& entry = _entries[static_cast<std::size_t>(index)];
        float& part = parts[entry.part];
        part = std::max(part, entry.value.Magnitude());
    }
    const InputValue value = binding.composite->Evaluate(parts, Settings().DefaultButtonPressPoint);
    return InputProcessor::ApplyAll(binding.processors, value, Settings());
}

InputValue ActionMapState::SourceValue(const Source& source) const {
    if (source.composite >= 0) return _composites[static_cast<std::size_t>(source.composite)].value;
    return _entries[static_cast<std::size_t>(source.entry)].value;
}

// A freshly bound composite has no last control, so this gives null until one of its parts
// changes; callers must accept that.
InputControl* ActionMapState::SourceControl(const Source& source) const {
    if (source.composite >= 0) return _composites[static_cast<std::size_t>(source.composite)].lastControl;
    return _entries[static_cast<std::size_t>(source.entry)].control;
}

// The driving binding's interaction goes before the action's own, so the press point and behavior
// can change when another binding takes over.
const PressInteraction& ActionMapState::InteractionOf(int action) const {
    const Runtime& runtime = _runtime[static_cast<std::size_t>(action)];
    if (runtime.driver >= 0) {
        const Source& source = runtime.sources[static_cast<std::size_t>(runtime.driver)];
        const PressInteraction& own = _bindings[static_cast<std::size_t>(source.binding)].interaction;
        if (own.present) return own;
    }
    return _actions[static_cast<std::size_t>(action)].interaction;
}

// The comparison is strict, so a tie goes to the earlier binding and a source at 0 is not chosen:
// magnitudes 0, 0.5, 0.5 give driver 1, and all zeros give -1.
void ActionMapState::PickDriver(int action) {
    Runtime& runtime = _runtime[static_cast<std::size_t>(action)];
    runtime.driver = -1;
    runtime.driverMagnitude = 0.0f;
    for (std::size_t index = 0; index < runtime.sources.size(); ++index) {
        const float magnitude = SourceValue(runtime.sources[index]).Magnitude();
        if (magnitude > runtime.driverMagnitude) {
            runtime.driver = static_cast<int>(index);
            runtime.driverMagnitude = magnitude;
        }
    }
}

// inputs: the device whose state an event changed;
// state:  each entry's last raw value, so only controls that really changed count;
// output: the changed entries' processed values, their composites, and the phase
//         machines of the enabled actions they drive, in binding order.
void ActionMapState::OnDeviceChanged(int deviceId) {
    const unsigned generation = _generation;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        Entry& entry = _entries[index];
        if (entry.deviceId != deviceId) continue;
        const InputValue raw = entry.control->ReadValue();
        // Raw values are compared, so an event that moved another control of the device does not
        // step this action.
        if (raw == entry.raw) continue;
        entry.raw = raw;
        entry.value =
            InputProcessor::ApplyAll(_bindings[static_cast<std::size_t>(entry.binding)].processors, raw, Settings());
        InputControl* control = entry.control;
        const int action = entry.action;
        int source = entry.source;
        if (entry.composite >= 0) {
            Composite& composite = _composites[static_cast<std::size_t>(entry.composite)];
            const InputValue before = composite.value;
            composite.value = EvaluateComposite(composite);
            composite.lastControl = control;
            // Pressing a second key of a part whose first key is at 1 leaves the composite as it
            // was, so the action is not stepped; lastControl has moved to the new key all the
            // same.
            if (composite.value == before) continue;
            source = composite.source;
        }
        // Tested only after the values are stored, so a disabled action finds them current once it
        // is enabled.
        if (!_map._actions[static_cast<std::size_t>(action)]->_enabled) continue;
        SourceChanged(action, source, control);
        // A handler rebuilt or dropped the lists, so `index` no longer means anything in them.
        if (_generation != generation) return;
    }
}

void ActionMapState::RunInitialStateChecks() {
    const unsigned generation = _generation;
    for (std::size_t index = 0; index < _runtime.size(); ++index) {
        Runtime& runtime = _runtime[index];
        if (!runtime.pendingInitialCheck) continue;
        // Cleared before any handler runs: one that disables and enables the action again sets a
        // new request, which clearing later would wipe out.
        runtime.pendingInitialCheck = false;
        InputAction& action = *_map._actions[index];
        if (!action._enabled) continue;
        PickDriver(static_cast<int>(index));
        // Nothing is actuated, so the action stays as it is and no handler is called.
        if (runtime.driver < 0) continue;
        const Source& source = runtime.sources[static_cast<std::size_t>(runtime.driver)];
        if (action._type == InputActionType::PassThrough) {
            PassThrough(static_cast<int>(index), SourceValue(source), SourceControl(source));
        } else {
            Step(static_cast<int>(index));
        }
        if (_generation != generation) return;
    }
}

// Matches the bindings with the devices again and brings actions in progress in line with the
// result. Waiting actions are left alone, so a held control that has just been found does not
// start one until it changes.
void ActionMapState::Rebind() {
    if (!_bound || !_system) return;
    Bind();
    // Taken after Bind, which raises the count itself; an earlier copy would end the loop after
    // the first running action.
    const unsigned generation = _generation;
    for (std::size_t index = 0; index < _runtime.size(); ++index) {
        InputAction& action = *_map._actions[index];
        const bool running = action._phase == InputActionPhase::Started || action._phase == InputActionPhase::Performed;
        if (!action._enabled || !running) continue;
        if (action._type == InputActionType::PassThrough) {
            // PassThrough has no path back to Waiting, so an action that lost its actuated sources
            // is canceled here. With a driver left, it keeps its phase and last value.
            if (_runtime[index].driver < 0) {
                action._value = _actions[index].rest;
                if (Fire(action, InputActionPhase::Canceled, nullptr)) action._phase = InputActionPhase::Waiting;
            }
        } else {
            Step(static_cast<int>(index));
        }
        if (_generation != generation) return;
    }
}

// Lets go of the system without unregistering and without raising Canceled. Enabled actions stay
// enabled but go back to Waiting at their rest value, and a held press is dropped without noting a
// release.
void ActionMapState::Detach() {
    ++_generation;
    _entries.clear();
    _composites.clear();
    for (std::size_t index = 0; index < _runtime.size(); ++index) {
        _runtime[index] = Runtime{};
        InputAction& action = *_map._actions[index];
        action._activeControl = nullptr;
        action._value = _actions[index].rest;
        action._pressed = false;
        if (action._enabled) action._phase = InputActionPhase::Waiting;
    }
    _system = nullptr;
    // The next action enabled binds the map to whichever system is current then.
    _bound = false;
}

void ActionMapState::SourceChanged(int action, int source, InputControl* control) {
    InputAction& target = *_map._actions[static_cast<std::size_t>(action)];
    Runtime& runtime = _runtime[static_cast<std::size_t>(action)];
    const InputValue value = SourceValue(runtime.sources[static_cast<std::size_t>(source)]);
    if (target._type == InputActionType::PassThrough) {
        PassThrough(action, value, control);
        return;
    }
    // Several controls on one action: it follows the most actuated; a weaker one that
    // changes leaves it as it is.
    const float magnitude = value.Magnitude();
    // Say A drives at 0.8 and B is at 0.5. A falling to 0.3 makes PickDriver scan again, and B
    // takes over; A rising to 0.9 only updates the magnitude. B reaching 0.7 changes nothing, but
    // at 0.9 it becomes the driver.
    if (source == runtime.driver) {
        if (magnitude < runtime.driverMagnitude) {
            PickDriver(action);
        } else {
            runtime.driverMagnitude = magnitude;
        }
    } else if (magnitude > runtime.driverMagnitude) {
        runtime.driver = source;
        runtime.driverMagnitude = magnitude;
    } else {
        return;
    }
    // Reached even when the driver's magnitude is the same as before, since a stick can turn
    // without getting longer or shorter.
    Step(action);
}

// Raises Performed for each changed source, the return to zero included, with no Started before it
// and without asking which source is strongest.
void ActionMapState::PassThrough(int action, InputValue value, InputControl* control) {
    InputAction& target = *_map._actions[static_cast<std::size_t>(action)];
    const CompiledAction& compiled = _actions[static_cast<std::size_t>(action)];
    target._value = InputProcessor::ApplyAll(compiled.processors, value, Settings());
    target._activeControl = control;
    TrackPress(target, target._value.Magnitude(),
               InteractionOf(action).pressPoint.value_or(Settings().DefaultButtonPressPoint));
    Fire(target, InputActionPhase::Performed, control);
}

// The press flag has two thresholds, so a value hovering near the press point does not flicker.
// With a press point of 0.5 and a release threshold of 0.75, it sets at 0.5, holds at 0.4 and
// clears below 0.375. It is kept apart from the phase.
void ActionMapState::TrackPress(InputAction& action, float magnitude, float pressPoint) {
    if (!action._pressed && magnitude >= pressPoint) {
        action._pressed = true;
        action._pressedUpdate = Now();
    } else if (action._pressed && magnitude < pressPoint * Settings().ButtonReleaseThreshold) {
        action._pressed = false;
        action._releasedUpdate = Now();
    }
}

bool ActionMapState::Fire(InputAction& action, InputActionPhase phase, InputControl* control) {
    // Phase and update count are stored before the event is raised, so handlers that query the
    // action see its new state.
    action._phase = phase;
    if (phase == InputActionPhase::Performed) action._performedUpdate = Now();
    const unsigned generation = _generation;
    const CallbackContext context(action, phase, control, action._value);
    switch (phase) {
        case InputActionPhase::Started:
            action._started.Raise(context);
            break;
        case InputActionPhase::Performed:
            action._performed.Raise(context);
            break;
        case InputActionPhase::Canceled:
            action._canceled.Raise(context);
            break;
        default:
            break;
    }
    // True only while the caller may go on: false means a handler disabled the action, rebuilt the
    // lists or moved the phase, and the caller must not overwrite that result.
    return action._enabled && _generation == generation && action._phase == phase;
}

// The phase machine of a Value, Button or Press action (see InputAction). Each handler
// call may disable the action or rebind the map; the machine stops as soon as one does.
void ActionMapState::Step(int index) {
    InputAction& action = *_map._actions[static_cast<std::size_t>(index)];
    const Runtime& runtime = _runtime[static_cast<std::size_t>(index)];
    const CompiledAction& compiled = _actions[static_cast<std::size_t>(index)];
    // With no driver the value stays at rest with magnitude 0, which is how the machine below sees
    // a release or a control that has gone.
    InputValue value = compiled.rest;
    InputControl* control = nullptr;
    if (runtime.driver >= 0) {
        const Source& source = runtime.sources[static_cast<std::size_t>(runtime.driver)];
        value = InputProcessor::ApplyAll(compiled.processors, SourceValue(source), Settings());
        control = SourceControl(source);
    }
    const float magnitude = value.Magnitude();
    const PressInteraction& interaction = InteractionOf(index);
    const float pressPoint = interaction.pressPoint.value_or(Settings().DefaultButtonPressPoint);
    const float releasePoint = pressPoint * Settings().ButtonReleaseThreshold;
    const InputValue previous = action._value;
    // A value of zero magnitude is replaced by the rest value, so a released action reads the zero
    // of its expected type, whatever type the source had.
    action._value = magnitude > 0.0f ? value : compiled.rest;
    // A null control leaves the last one in place, so the action still names what drove it while
    // its release is handled.
    if (control) action._activeControl = control;
    TrackPress(action, magnitude, pressPoint);

    const InputActionPhase phase = action._phase;
    const bool running = phase == InputActionPhase::Started || phase == InputActionPhase::Performed;
    // Canceled lasts only while the handlers run. The action then returns to Waiting, unless a
    // handler has already changed its state.
    const auto cancel = [&] {
        if (Fire(action, InputActionPhase::Canceled, control)) action._phase = InputActionPhase::Waiting;
    };

    // An interaction replaces the rules of the action's type. Reaching the press point raises
    // Started, and Performed as well unless the behavior is ReleaseOnly. Falling below the release
    // point raises Canceled for PressOnly and Performed for the others.
    if (interaction.present) {
        using Behavior = PressInteraction::Behavior;
        if (phase == InputActionPhase::Waiting && magnitude >= pressPoint) {
            if (Fire(action, InputActionPhase::Started, control) && interaction.behavior != Behavior::ReleaseOnly)
                Fire(action, InputActionPhase::Performed, control);
        } else if (running && magnitude < releasePoint) {
            if (interaction.behavior == Behavior::PressOnly) {
                cancel();
            } else if (Fire(action, InputActionPhase::Performed, control)) {
                // The release ended with Performed, so no Canceled follows and the phase is reset
                // directly.
                action._phase = InputActionPhase::Waiting;
            }
        }
        return;
    }

    if (action._type == InputActionType::Value) {
        // The press point plays no part for a Value action: any magnitude above 0 starts and
        // performs it in the same step.
        if (phase == InputActionPhase::Waiting && magnitude > 0.0f) {
            if (Fire(action, InputActionPhase::Started, control)) Fire(action, InputActionPhase::Performed, control);
        } else if (running && magnitude > 0.0f) {
            // Performed repeats only when the processed value differs from the one before this
            // step, so a change that the processors level out stays silent.
            if (!(action._value == previous)) Fire(action, InputActionPhase::Performed, control);
        } else if (running) {
            cancel();
        }
        return;
    }

    // Button.
    if (phase == InputActionPhase::Waiting && magnitude > 0.0f) {
        // With a press point of 0.5, a trigger at 0.2 is only Started and performs on reaching
        // 0.5, while a key going from 0 to 1 raises both here.
        if (Fire(action, InputActionPhase::Started, control) && magnitude >= pressPoint)
            Fire(action, InputActionPhase::Performed, control);
    } else if (phase == InputActionPhase::Started) {
        if (magnitude >= pressPoint) {
            Fire(action, InputActionPhase::Performed, control);
        } else if (magnitude <= 0.0f) {
            cancel();
        }
    } else if (phase == InputActionPhase::Performed) {
        // Zero is tested first because it also lies below a positive release point, and it has to
        // cancel rather than fall back to Started.
        if (magnitude <= 0.0f) {
            cancel();
        } else if (magnitude < releasePoint) {
            // Falls back without an event, so the button can perform again before it reaches zero.
            // With a press point of 0.5 and a release point of 0.375, the values 1, 0.3, 0.6
            // perform twice, while 1, 0.4, 0.6 perform once.
            action._phase = InputActionPhase::Started;
        }
    }
}

}  // namespace Platform::Input
