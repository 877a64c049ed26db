#pragma once

#include "Platform/Engine/Scene.h"
#include "game/audio/AudioContent.h"
#include "game/audio/api/Fwd.h"

namespace Game::Audio {

struct AudioSceneObjects {
    AudioMixerService* Mixers = nullptr;
    Korvo3DSoundPlayer* TowerSounds = nullptr;
    SoundSystemLifetimeScope* Scope = nullptr;
};

// The scene's share of sound: the mixer service with the content's profiles, the tower
// sound player, and the audio scope that injects both and every UI sound after them.
AudioSceneObjects BuildAudioSceneContent(Platform::Engine::Scene& scene, const AudioContent& content);

}  // namespace Game::Audio
