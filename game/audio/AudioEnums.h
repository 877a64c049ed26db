#pragma once

namespace Game::Audio {

// How a sound follows the scene object it is linked to.
enum class AudioLinkBehaviour {
    StopWhenRemoved = 0,
    StopWhenDisabled = 1,
    PlayWhenEnabled = 2,
    RestartWhenEnabled = 3,
    PauseWhenDisabled = 4,
    PauseWhenDisabledUnPauseWhenEnabled = 5,
    PauseWhenDisabledRestartWhenEnabled = 6,
};

// What a cancelled wait for a sound does to it.
enum class AudioCancelBehaviour {
    Stop = 0,
    Pause = 1,
};

}  // namespace Game::Audio
