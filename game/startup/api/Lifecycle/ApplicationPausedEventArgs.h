#pragma once

namespace Game::Startup {

// The host suspended the program or let it run again.
class ApplicationPausedEventArgs {
public:
    explicit ApplicationPausedEventArgs(bool isPaused) : _isPaused(isPaused) {}

    bool IsPaused() const { return _isPaused; }

private:
    bool _isPaused;
};

}  // namespace Game::Startup
