/*
 * Builds three scene objects, one for the mixer service, one for the tower sounds and one for the
 * audio scope, and returns the added components as raw pointers.
 */
#include "game/audio/AudioSceneContent.h"

#include "Platform/Engine/GameObject.h"
#include "game/audio/AudioMixerService.h"
#include "game/audio/Korvo3DSoundPlayer.h"
#include "game/audio/SoundSystemLifetimeScope.h"

namespace Game::Audio {

AudioSceneObjects BuildAudioSceneContent(Platform::Engine::Scene& scene, const AudioContent& content) {
    AudioSceneObjects objects;
    auto& mixers = scene.CreateGameObject("AudioMixerService");
    objects.Mixers = mixers.AddComponent<AudioMixerService>();
    if (objects.Mixers) objects.Mixers->Profiles = content.MixerProfiles;
    auto& towerSounds = scene.CreateGameObject("Korvo3DSoundPlayer");
    objects.TowerSounds = towerSounds.AddComponent<Korvo3DSoundPlayer>();
    auto& scope = scene.CreateGameObject("SoundSystemLifetimeScope");
    objects.Scope = scope.AddComponent<SoundSystemLifetimeScope>();
    // The scope is made last because its list takes the addresses of the two objects created
    // above.
    if (objects.Scope) objects.Scope->autoInjectSceneObjects = {&mixers, &towerSounds};
    return objects;
}

}  // namespace Game::Audio
