#pragma once

#include "game/startup/api/Settings/AudioType.h"

namespace Runtime::Audio {

// The enumeration's own name, as log lines and object names carry it.
inline const char* AudioTypeName(Runtime::Settings::AudioType type) {
    switch (type) {
        case Runtime::Settings::AudioType::Global:
            return "Global";
        case Runtime::Settings::AudioType::BackgroundMusic:
            return "BackgroundMusic";
        case Runtime::Settings::AudioType::SoundEffect:
            return "SoundEffect";
        case Runtime::Settings::AudioType::Announcement:
            return "Announcement";
    }
    return "Unknown";
}

}  // namespace Runtime::Audio
