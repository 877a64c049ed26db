/*
 * Builds the surroundings that the audio tests share: small makers for clips, profiles and clip
 * configurations, and one object that assembles engine, scene, audio output and container. The
 * constructor loads the scene, configures the audio system, registers the services, builds the
 * container and then hooks the manager's Tick into the engine's Update point. From then on a test
 * moves everything by stepping the engine. The configuration objects are held here by shared
 * pointer and registered as the same instances, so a test can change them or read them back after
 * the container is built.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/AudioLevels.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioMixerService.h"
#include "game/audio/IAudioMixerService.h"
#include "game/audio/KorvoAudioDirectory.h"
#include "game/audio/api/UISoundsConfig.h"
#include "game/input/api/InputEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakeTower.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Audio::Testing {

// A sine tone of peak `amplitude`, stereo at 48 kHz.
inline ClipPtr Tone(float amplitude, float seconds, std::string name = "Tone") {
    return Platform::Audio::AudioClip::Create(std::move(name), Platform::Testing::Tone(amplitude, seconds), 2, 48000);
}

// The music channel as the tests configure it: -10 dB, attenuated by a further 5 dB.
inline AudioMixerProfile MusicProfile(std::shared_ptr<Platform::Audio::AudioMixerGroup> mixer) {
    AudioMixerProfile music;
    music.Name = "Music";
    music.Mixer = std::move(mixer);
    music.AudioType = Game::Startup::AudioType::BackgroundMusic;
    // Default and attenuation add up to -15 dB at the mixer, while the channel's own linear volume
    // comes from the default alone: 10^(-10 / 20) = 0.3162.
    music.DefaultDB = -10.0f;
    music.InternalAttenuationInDB = -5.0f;
    return music;
}

// Both multipliers default to 1, which leaves volume and pitch as they are, so a test names just
// the factor it is about.
inline ClipConfigPtr Config(ClipPtr clip, float volumeMultiplier = 1.0f, float pitchMultiplier = 1.0f) {
    auto config = std::make_shared<AudioClipConfig>();
    config->Clip = std::move(clip);
    config->VolumeMultiplier = volumeMultiplier;
    config->PitchMultiplier = pitchMultiplier;
    return config;
}

// One run as far as sound needs it: an engine on the stepped clock (20 ms frames), a
// scene, the audio mixing into memory (or silent), and a root container with the
// brokers, the settings hub, the audio configuration and the manager, ticked at the
// Update point of every frame as the container's entry points are.
class AudioProgram {
public:
    explicit AudioProgram(Platform::Audio::AudioOutputKind output = Platform::Audio::AudioOutputKind::None) {
        // The scenes are registered by name with empty builders before one is loaded; a test adds
        // the objects it needs itself.
        engine.Get().Scenes().RegisterScene("Main", [](Platform::Engine::Scene&) {});
        engine.Get().Scenes().RegisterScene("Level", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Main");
        Platform::Audio::AudioOutputOptions options;
        options.Output = output;
        Platform::Audio::AudioSystem::Current().Configure(options);

        Platform::Di::ContainerBuilder builder;
        // The brokers below are all registered with this one bus, so what Publish sends reaches
        // subscribers resolved from the same container.
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<AudioMixerChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Input::BlockInputEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::BlockSelectionEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::BlockGroupSelectionEventArgs>(builder, bus);
        builder.RegisterInstance(directory);
        builder.RegisterInstance(uiSounds);
        builder.RegisterInstance(playerTower).As<Game::Tower::IPlayerTower>();
        builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
        // The groups are created here and kept in config, so a test can hand the same group to a
        // mixer profile and then read the level that was set on it.
        config->BackgroundMusicMixer = std::make_shared<Platform::Audio::AudioMixerGroup>("Music");
        config->SoundEffectsMixer = std::make_shared<Platform::Audio::AudioMixerGroup>("Effects");
        config->AnnouncerEffectsMixer = std::make_shared<Platform::Audio::AudioMixerGroup>("Announcer");
        builder.RegisterInstance(config);
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        // AsSelf is needed next to the interface, because the constructor resolves the concrete
        // AudioManager below.
        builder.Register<AudioManager>(Platform::Di::Lifetime::Singleton).As<IAudioManager>().AsSelf();
        // Found in the scene when first resolved, as the root scope finds it.
        Platform::Di::RegisterComponentInHierarchy<AudioMixerService>(builder, true).As<IAudioMixerService>();
        container = builder.Build();
        // A plain pointer into a singleton that the container owns; it must not be used once the
        // container has been disposed.
        manager = container->Resolve<AudioManager>().get();
        // The action captures this and is held by the engine's loop, so it checks the weak token
        // before it touches the object. Once the token has expired it returns false without
        // ticking; true keeps it going for the next frame.
        std::weak_ptr<bool> alive = _alive;
        engine.Get().Loop().AddAction(Platform::Async::PlayerLoopTiming::Update, [this, alive] {
            if (alive.expired()) return false;
            manager->Tick();
            return true;
        });
    }
    ~AudioProgram() {
        // The token goes first, so that a frame run during or after the disposal no longer ticks a
        // manager the container has let go.
        _alive.reset();
        container->Dispose();
    }
    // A copy would share the container and the token, while the loop action would still point at
    // the first object. Declaring these also rules out an implicit move.
    AudioProgram(const AudioProgram&) = delete;
    AudioProgram& operator=(const AudioProgram&) = delete;

    template <class T>
    void Publish(const T& message) {
        // The publisher is resolved by message type, so T has to be one of the types given a
        // broker in the constructor.
        container->Resolve<Platform::Bus::IPublisher<T>>()->Publish(message);
    }
    Game::Startup::IGameSettings& Settings() { return *container->Resolve<Game::Startup::IGameSettings>(); }
    // Steps frames until the task is done, within the limit passed to StepUntil. GetResult then
    // raises the task's exception, so a failed operation fails the test instead of passing
    // unnoticed.
    void Run(Platform::Async::Task<void> task) {
        engine.StepUntil([&task] { return task.IsCompleted(); }, 10);
        task.GetResult();
    }
    // Of use when the program was made with an output that mixes into memory; the constructor's
    // default is None.
    std::vector<float> Rendered() { return Platform::Audio::AudioSystem::Current().TakeRendered(); }

    // Members are destroyed in reverse order, so the order here matters: the log handler is in
    // place before the engine and outlives it, and the engine outlives the container and the
    // services in it.
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<AudioConfig> config = std::make_shared<AudioConfig>();
    std::shared_ptr<KorvoAudioDirectory> directory = std::make_shared<KorvoAudioDirectory>();
    std::shared_ptr<UISoundsConfig> uiSounds = std::make_shared<UISoundsConfig>();
    std::shared_ptr<Game::Tower::Testing::FakeTower> playerTower =
        std::make_shared<Game::Tower::Testing::FakeTower>(true);
    std::shared_ptr<Platform::Di::Container> container;
    AudioManager* manager = nullptr;

private:
    // Holds no data of interest; its lifetime alone tells the loop action whether this object
    // still exists. It is the sole strong reference, so resetting it expires the weak one.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Audio::Testing
