#pragma once

namespace Game::Audio {

// The volume settings' values before the player chose any, on their 0-100 scale.
struct AudioConstants {
    static constexpr int DefaultSfxVolume = 20;
    static constexpr int DefaultMusicVolume = 20;
};

}  // namespace Game::Audio
