#pragma once

#include "game/input/api/IInputPauser.h"

namespace Game::Input {

// A pauser's wish may have changed: the input manager asks it again. Published
// synchronously, so the pauser is alive for every handler; a message without one is
// ignored.
class InputPauserChangedEventArgs {
public:
    explicit InputPauserChangedEventArgs(IInputPauser* pauser) : _pauser(pauser) {}

    IInputPauser* Pauser() const { return _pauser; }

private:
    IInputPauser* _pauser;
};

}  // namespace Game::Input
