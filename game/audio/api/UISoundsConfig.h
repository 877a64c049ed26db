#pragma once

#include "game/audio/api/IAudioManager.h"

namespace Game::Audio {

// The interface's own sounds, named by the audio content: the click of every control
// that names no clip of its own, and the HUD's coin arrival and quests-meter lightning.
// A sound the content leaves out is none: that moment stays silent.
struct UISoundsConfig {
    ClipPtr UIClickClip;
    ClipConfigPtr CoinGainSound;
    ClipConfigPtr LightningStrikeSound;
};

}  // namespace Game::Audio
