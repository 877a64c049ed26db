#pragma once

namespace Runtime::Lifecycle {

// The host suspended the program or let it run again.
class ApplicationPausedEventArgs {
public:
    explicit ApplicationPausedEventArgs(bool isPaused) : _isPaused(isPaused) {}

    bool IsPaused() const { return _isPaused; }

private:
    bool _isPaused;
};

}  // namespace Runtime::Lifecycle
