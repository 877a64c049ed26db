#pragma once

namespace Game::Input {

// Published by the input manager after every pauser change, also when the paused state
// stayed the same: Pause is IsInputPaused after the change.
class InputPauseEventArgs {
public:
    explicit InputPauseEventArgs(bool pause) : _pause(pause) {}

    bool Pause() const { return _pause; }
    void SetPause(bool pause) { _pause = pause; }

private:
    bool _pause;
};

}  // namespace Game::Input
