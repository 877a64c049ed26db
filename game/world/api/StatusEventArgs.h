#pragma once

#include "Platform/Engine/Fwd.h"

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
    Platform::Engine::GameObject* _receiver;
    TStatus _status;
    bool _enable;
};

}  // namespace Game::World
