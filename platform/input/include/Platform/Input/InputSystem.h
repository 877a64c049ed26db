#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "Platform/Input/Fwd.h"
#include "Platform/Input/InputDevice.h"
#include "Platform/Input/InputSettings.h"
#include "Platform/Input/InputValue.h"

namespace Platform::Input {

// The devices of the running game and the events that feed them. Events are queued
// (by the window's event pump, or by a test's script) and applied in order at the next
// Update, which also returns the previous update's deltas to rest; each change reaches
// the enabled action maps bound to the device at once, so action handlers run inside
// Update. One system at a time is current, from construction to destruction (made after
// the engine, by whoever owns the engine); with UpdateEachFrame it updates itself on the
// frame loop current at its construction. Main thread only.
class InputSystem {
public:
    // Throws std::logic_error when another system is current.
    explicit InputSystem(InputSettings settings = {});
    // Maps still enabled lose their controls quietly (no handlers run); the next action
    // enabled in such a map binds it to the system current then.
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* TryCurrent();
    // Throws std::logic_error when there is no system.
    static InputSystem& Current();

    const InputSettings& Settings() const { return _settings; }

    template <class T>
    T& AddDevice();
    // Actions driven by the device are cancelled; from inside an update the device goes
    // at the end of it. Its queued events are dropped.
    void RemoveDevice(InputDevice& device);
    std::vector<InputDevice*> Devices() const;
    InputDevice* GetDevice(int deviceId) const;
    // The device of the type that had the latest event (the latest added when none had
    // one); null when there is none.
    template <class T>
    T* GetDevice() const;

    // A new value for a control of an added device: a number for a button, key or axis,
    // a 2-D value for a 2-D control, a stick or a direction pad. Accumulating controls
    // (deltas, scrolling) add up the values of one update. A control that holds no state
    // of its own, or a value of the wrong kind, is logged and dropped.
    void QueueValue(InputControl& control, InputValue value);
    void QueueValue(InputControl& control, float value) { QueueValue(control, InputValue::Of(value)); }
    void QueueValue(InputControl& control, Engine::Vector2 value) { QueueValue(control, InputValue::Of(value)); }
    void QueuePress(InputControl& control) { QueueValue(control, 1.0f); }
    void QueueRelease(InputControl& control) { QueueValue(control, 0.0f); }
    int QueuedEventCount() const { return static_cast<int>(_queue.size()); }

    // inputs: the queued events; output: the devices' new state and every action phase
    // it causes, in event order. Ignored (logged) when called from an action's handler.
    void Update();
    // Updates begun so far; actions read "this frame" against it.
    long long UpdateCount() const { return _updateCount; }

private:
    friend class ActionMapState;

    struct Event {
        int deviceId;
        InputControl* control;
        InputValue value;
    };

    InputDevice& Add(std::unique_ptr<InputDevice> device);
    void Register(ActionMapState& map);
    void Unregister(ActionMapState& map);
    bool IsRegistered(const ActionMapState* map) const;
    void NotifyMaps(const InputDevice& device);
    void RebindMaps();
    void Drop(InputDevice& device);

    InputSettings _settings;
    std::vector<std::unique_ptr<InputDevice>> _devices;
    std::vector<long long> _lastEvent;  // per device, by position in _devices
    std::vector<InputDevice*> _removed;
    std::vector<Event> _queue;
    std::vector<ActionMapState*> _maps;
    int _nextDeviceId = 1;
    long long _updateCount = 0;
    long long _eventCount = 0;
    bool _updating = false;
    // Read by the frame-loop action, which outlives the system by up to one frame.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class T>
T& InputSystem::AddDevice() {
    static_assert(std::is_base_of_v<InputDevice, T>, "AddDevice needs an InputDevice type");
    return static_cast<T&>(Add(std::make_unique<T>()));
}

template <class T>
T* InputSystem::GetDevice() const {
    T* best = nullptr;
    long long bestStamp = -1;
    for (std::size_t i = 0; i < _devices.size(); ++i) {
        T* device = dynamic_cast<T*>(_devices[i].get());
        if (!device) continue;
        if (!best || _lastEvent[i] >= bestStamp) {
            best = device;
            bestStamp = _lastEvent[i];
        }
    }
    return best;
}

}  // namespace Platform::Input
