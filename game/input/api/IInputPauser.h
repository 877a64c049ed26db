#pragma once

namespace Game::Input {

// Something on screen that may want game input paused while it shows (an open popup).
// The input manager asks it each time it announces a change (InputPauserChangedEventArgs)
// and keeps it among the active pausers while the answer is true.
class IInputPauser {
public:
    virtual ~IInputPauser() = default;
    virtual bool ShouldPauseInput() const = 0;
};

}  // namespace Game::Input
