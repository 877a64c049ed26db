#pragma once

namespace Game::Startup {

// What a sound is, for the volume it plays at: background music has its own volume,
// every other kind plays at the effects volume.
enum class AudioType {
    Global = -1,
    BackgroundMusic = 0,
    SoundEffect = 1,
    Announcement = 2,
};

}  // namespace Game::Startup
