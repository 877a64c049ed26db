#pragma once

#include "game/startup/api/Settings/AudioType.h"

namespace Game::Audio {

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
