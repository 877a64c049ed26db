#pragma once

namespace Runtime::Lifecycle {

// The program was suspended (true) or resumed (false); published synchronously.
struct ApplicationPausedEventArgs {
    bool IsPaused = false;
};

}  // namespace Runtime::Lifecycle
