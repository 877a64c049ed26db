#pragma once

#include "game/startup/api/StartupEnums.h"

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

// The enumeration's own name, as log lines and object names carry it.
inline const char* AudioTypeName(Game::Startup::AudioType type) {
    switch (type) {
        case Game::Startup::AudioType::Global:
            return "Global";
        case Game::Startup::AudioType::BackgroundMusic:
            return "BackgroundMusic";
        case Game::Startup::AudioType::SoundEffect:
            return "SoundEffect";
        case Game::Startup::AudioType::Announcement:
            return "Announcement";
    }
    return "Unknown";
}

}  // namespace Game::Audio
