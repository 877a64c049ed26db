#pragma once

#include <memory>

#include "game/audio/api/AudioClipConfig.h"

namespace Game::Audio {

// The game's fixed sound slots. The world-event intros, outros and themes are named
// here for the world events; nothing in the tower plays them.
struct KorvoAudioDirectory {
    std::shared_ptr<const AudioClipConfig> GradeSelectedAudioClip;
    std::shared_ptr<const AudioClipConfig> GradeDeselectedAudioClip;
    std::shared_ptr<const AudioClipConfig> BlockHoveredAudioClip;
    std::shared_ptr<const AudioClipConfig> BlockUnhoveredAudioClip;
    std::shared_ptr<const AudioClipConfig> BlockSelectedAudioClip;
    std::shared_ptr<const AudioClipConfig> BlockDeselectedAudioClip;
    std::shared_ptr<const AudioClipConfig> GradeRangeChangeAudioClip;
    std::shared_ptr<const AudioClipConfig> FireworkLaunch;
    std::shared_ptr<const AudioClipConfig> FireworkExplosion;
    std::shared_ptr<const AudioClipConfig> SlimesWorldEventIntro;
    std::shared_ptr<const AudioClipConfig> GolemWorldEventIntro;
    std::shared_ptr<const AudioClipConfig> GolemWorldEventOutro;
    std::shared_ptr<const AudioClipConfig> GolemWorldEventOutroNegative;
    std::shared_ptr<const AudioClipConfig> GoldWorldEventIntro;
    std::shared_ptr<const AudioClipConfig> CombatWorldEventTheme;
    std::shared_ptr<const AudioClipConfig> BossWorldEventTheme;
    std::shared_ptr<const AudioClipConfig> RushWorldEventTheme;
};

}  // namespace Game::Audio
