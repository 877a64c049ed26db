/*
 * Owns the input devices, queues value events for their controls and delivers the changes to the
 * registered action maps. QueueValue only stores an event; Update later writes a limited batch to
 * the devices and notifies the maps after each successful write. Handlers run in the middle of
 * this and may add devices, ask for removals or unregister maps, so the loops that reach them walk
 * copies and recheck registration. Adding or dropping a device makes the maps rebind. One system
 * at a time can be current.
 */
#include "Platform/Input/InputSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ActionMapState.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"

namespace Platform::Input {

namespace {
// Not an owner: the constructor sets it and the destructor of that same system clears it.
InputSystem* g_current = nullptr;

const char* TypeName(InputValueType type) {
    switch (type) {
        case InputValueType::Float:
            return "a number";
        case InputValueType::Vector2:
            return "a 2-D value";
        case InputValueType::Vector3:
            return "a 3-D value";
        case InputValueType::Quaternion:
            return "a rotation";
    }
    return "a value";
}
}  // namespace

InputSystem::InputSystem(InputSettings settings) : _settings(settings) {
    if (g_current) throw std::logic_error("An input system is current already: one system at a time");
    g_current = this;
    if (_settings.UpdateEachFrame) {
        if (Async::PlayerLoop* loop = Async::PlayerLoop::Current()) {
            // The callback holds its own copy of _alive and tests it first, because `this` may
            // already be destroyed when the loop calls. Returning false reports that there is
            // nothing more to run.
            loop->AddAction(_settings.UpdateTiming, [this, alive = _alive, loop] {
                if (!*alive || loop->IsShuttingDown()) return false;
                Update();
                return true;
            });
        }
    }
}

InputSystem::~InputSystem() {
    *_alive = false;
    // Maps are detached from a copy, so the registered list may change while they let go.
    const std::vector<ActionMapState*> maps = _maps;
    for (ActionMapState* map : maps) map->Detach();
    _maps.clear();
    if (g_current == this) g_current = nullptr;
}

InputSystem* InputSystem::TryCurrent() { return g_current; }

InputSystem& InputSystem::Current() {
    if (!g_current) throw std::logic_error("No input system is current");
    return *g_current;
}

// Takes ownership and returns a reference that stays valid until the device is dropped, since the
// vector holds pointers and its growth does not move the device.
InputDevice& InputSystem::Add(std::unique_ptr<InputDevice> device) {
    InputDevice& added = *device;
    added._deviceId = _nextDeviceId++;
    added._system = this;
    int sameLayout = 0;
    for (const auto& existing : _devices) sameLayout += existing->Layout() == added.Layout() ? 1 : 0;
    // The suffix counts the devices of the same layout held at this moment: with none the name is
    // "Gamepad", with one it is "Gamepad1".
    added._name = sameLayout == 0 ? added.Layout() : added.Layout() + std::to_string(sameLayout);
    _devices.push_back(std::move(device));
    // _lastEvent runs parallel to _devices, index by index; -1 marks a device that has had no
    // event yet.
    _lastEvent.push_back(-1);
    RebindMaps();
    return added;
}

void InputSystem::RemoveDevice(InputDevice& device) {
    if (device._system != this) {
        Log::Debug::LogError("Input device '" + device.Name() + "' is not one of this input system's");
        return;
    }
    // During an update the device is only noted, once however often it is asked for, because the
    // loops there still hold pointers to it. Update drops it at its end.
    if (_updating) {
        if (std::find(_removed.begin(), _removed.end(), &device) == _removed.end()) _removed.push_back(&device);
        return;
    }
    Drop(device);
}

void InputSystem::Drop(InputDevice& device) {
    const auto found =
        std::find_if(_devices.begin(), _devices.end(), [&device](const auto& owned) { return owned.get() == &device; });
    if (found == _devices.end()) return;
    const int id = device.DeviceId();
    // Kept alive while the maps let go of its controls: cancel handlers may still read them.
    std::unique_ptr<InputDevice> owned = std::move(*found);
    // This must come before the erase from _devices, which invalidates `found` and with it the
    // index shared by both vectors.
    _lastEvent.erase(_lastEvent.begin() + (found - _devices.begin()));
    _devices.erase(found);
    // Queued events hold raw pointers to the device's controls, so they have to go before the
    // device is destroyed.
    std::erase_if(_queue, [id](const Event& event) { return event.deviceId == id; });
    RebindMaps();
    owned->_system = nullptr;
}

std::vector<InputDevice*> InputSystem::Devices() const {
    std::vector<InputDevice*> devices;
    devices.reserve(_devices.size());
    for (const auto& device : _devices) devices.push_back(device.get());
    return devices;
}

// Ids only count up in Add, so the id in a queued event cannot come to mean a device added later.
// Null means that no held device has the id.
InputDevice* InputSystem::GetDevice(int deviceId) const {
    for (const auto& device : _devices) {
        if (device->DeviceId() == deviceId) return device.get();
    }
    return nullptr;
}

// Checks ownership and value type at once, so a bad event is logged where it is queued; the
// control itself changes only when Update reaches the event.
void InputSystem::QueueValue(InputControl& control, InputValue value) {
    const InputDevice& device = control.Device();
    if (device._system != this) {
        Log::Debug::LogError("Input control '" + control.Path() + "' is on a device the input system does not hold");
        return;
    }
    if (!InputDevice::CanWrite(control, value.type)) {
        Log::Debug::LogError("Input control '" + control.Path() + "' cannot take " + TypeName(value.type) +
                             "; the event is dropped");
        return;
    }
    _queue.push_back({device.DeviceId(), &control, value});
}

void InputSystem::Update() {
    if (_updating) {
        Log::Debug::LogError("The input system cannot update from inside an input handler");
        return;
    }
    _updating = true;
    ++_updateCount;
    // Resets the flag on every way out, including an exception from a handler, which would
    // otherwise block all later updates.
    struct Done {
        InputSystem& system;
        ~Done() { system._updating = false; }
    } done{*this};

    for (const auto& device : _devices) device->MarkAccumulatorsStale();
    {
        const std::vector<ActionMapState*> maps = _maps;
        for (ActionMapState* map : maps) {
            // A handler run for an earlier map may have unregistered this one. The check compares
            // addresses only, so it does not touch a map that is gone.
            if (IsRegistered(map)) map->RunInitialStateChecks();
        }
    }

    // inputs: the queue in arrival order, at most MaxEventsPerUpdate of it;
    // state:  the devices' controls; events of a device removed meanwhile are dropped;
    // output: each event's change delivered to the maps at once, so press and release
    //         within one update are both seen.
    const std::size_t limit = static_cast<std::size_t>(std::max(0, _settings.MaxEventsPerUpdate));
    const std::size_t count = std::min(_queue.size(), limit);
    // The batch leaves the queue before any handler runs, so events queued by handlers wait for a
    // later update instead of extending this one.
    std::vector<Event> events(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(count));
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(count));
    for (const Event& event : events) {
        InputDevice* device = GetDevice(event.deviceId);
        if (!device || std::find(_removed.begin(), _removed.end(), device) != _removed.end()) continue;
        // A write that returns false gets no event number and no notification.
        if (!device->Write(*event.control, event.value)) continue;
        const auto at = std::find_if(_devices.begin(), _devices.end(),
                                     [device](const auto& owned) { return owned.get() == device; });
        // The position is looked up anew for each event because handlers may have added devices.
        // The growing number shows which device was written last.
        _lastEvent[static_cast<std::size_t>(at - _devices.begin())] = ++_eventCount;
        NotifyMaps(*device);
    }

    // Comes after the events, so that the marks set at the start are judged with this batch
    // applied. Devices() gives a copy, as a handler may add a device and invalidate iterators into
    // _devices.
    for (const auto& device : Devices()) {
        if (device->ResetStaleAccumulators()) NotifyMaps(*device);
    }

    _updating = false;
    const std::vector<InputDevice*> removed = std::move(_removed);
    _removed.clear();
    for (InputDevice* device : removed) Drop(*device);
}

void InputSystem::NotifyMaps(const InputDevice& device) {
    const std::vector<ActionMapState*> maps = _maps;
    for (ActionMapState* map : maps) {
        if (IsRegistered(map)) map->OnDeviceChanged(device.DeviceId());
    }
}

void InputSystem::RebindMaps() {
    const std::vector<ActionMapState*> maps = _maps;
    for (ActionMapState* map : maps) {
        if (IsRegistered(map)) map->Rebind();
    }
}

void InputSystem::Register(ActionMapState& map) {
    if (!IsRegistered(&map)) _maps.push_back(&map);
}

void InputSystem::Unregister(ActionMapState& map) { std::erase(_maps, &map); }

bool InputSystem::IsRegistered(const ActionMapState* map) const {
    return std::find(_maps.begin(), _maps.end(), map) != _maps.end();
}

}  // namespace Platform::Input
