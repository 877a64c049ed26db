/*
 * Carries a switch of status flags as two kinds of message, one asking for the change and one
 * reporting it, both generic over the flag type. The values are set in the constructor and have no
 * setters. StatusController takes the flags and the direction from a request and does not look at
 * its receiver.
 */
#pragma once

#include "Platform/Engine/Fwd.h"
#include "game/world/api/WorldEnums.h"

namespace Game::World {

// Asks to switch the status flags of a scene object on (Enable) or off.
template <typename TStatus>
class StatusChangeRequestEventArgs {
public:
    StatusChangeRequestEventArgs(Platform::Engine::GameObject* receiver, TStatus status, bool enable)
        : _receiver(receiver), _status(status), _enable(enable) {}
    virtual ~StatusChangeRequestEventArgs() = default;

    Platform::Engine::GameObject* Receiver() const { return _receiver; }
    TStatus Status() const { return _status; }
    bool Enable() const { return _enable; }

private:
    // Not owned, and not checked for null here.
    Platform::Engine::GameObject* _receiver;
    // May combine several flags; StatusController counts a hold for each set bit.
    TStatus _status;
    bool _enable;
};

// The status flags of a request were switched on (StatusEnabled) or off.
template <typename TStatus>
class StatusChangedEventArgs {
public:
    StatusChangedEventArgs(Platform::Engine::GameObject* receiver, TStatus status, bool statusEnabled)
        : _receiver(receiver), _status(status), _statusEnabled(statusEnabled) {}
    virtual ~StatusChangedEventArgs() = default;

    Platform::Engine::GameObject* Receiver() const { return _receiver; }
    TStatus Status() const { return _status; }
    bool StatusEnabled() const { return _statusEnabled; }

private:
    Platform::Engine::GameObject* _receiver;
    TStatus _status;
    bool _statusEnabled;
};

// A class of its own rather than an alias, yet still accepted by
// StatusController<PlayerCustomState> through its base.
class PlayerStatusChangeRequestEventArgs : public StatusChangeRequestEventArgs<PlayerCustomState> {
public:
    using StatusChangeRequestEventArgs<PlayerCustomState>::StatusChangeRequestEventArgs;
};

class PlayerStatusChangedEventArgs : public StatusChangedEventArgs<PlayerCustomState> {
public:
    using StatusChangedEventArgs<PlayerCustomState>::StatusChangedEventArgs;
};

}  // namespace Game::World
