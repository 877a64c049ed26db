/*
 * Adds three objects to the scene for mixers, tower sounds and their lifetime scope, and returns
 * the components. The mixer component receives the profiles from the content.
 */
#include "presentation/Audio/AudioSceneContent.h"

#include "Platform/Engine/GameObject.h"
#include "presentation/Audio/AudioMixerService.h"
#include "presentation/Audio/Korvo3DSoundPlayer.h"
#include "presentation/Audio/SoundSystemLifetimeScope.h"

namespace Runtime::Audio {

AudioSceneObjects BuildAudioSceneContent(Platform::Engine::Scene& scene, const AudioContent& content) {
    AudioSceneObjects objects;
    auto& mixers = scene.CreateGameObject("AudioMixerService");
    objects.Mixers = mixers.AddComponent<AudioMixerService>();
    // A component that could not be added stays null in the result, so callers have to check.
    if (objects.Mixers) objects.Mixers->Profiles = content.MixerProfiles;
    auto& towerSounds = scene.CreateGameObject("Korvo3DSoundPlayer");
    objects.TowerSounds = towerSounds.AddComponent<Korvo3DSoundPlayer>();
    auto& scope = scene.CreateGameObject("SoundSystemLifetimeScope");
    objects.Scope = scope.AddComponent<SoundSystemLifetimeScope>();
    // Set last, because it lists the two objects made above.
    if (objects.Scope) objects.Scope->autoInjectSceneObjects = {&mixers, &towerSounds};
    return objects;
}

}  // namespace Runtime::Audio
