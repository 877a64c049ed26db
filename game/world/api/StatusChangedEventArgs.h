#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::World {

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

}  // namespace Game::World
