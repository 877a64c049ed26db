/*
 * Measures one tick of the audio manager with no players and with 64. A helper program builds the
 * engine, a scene and a container with the brokers, settings and config registered for the
 * manager. The shared Tick function starts the players, takes them in with one untimed tick, and
 * then times further ticks. The loop calls the manager directly and does not step the engine, so
 * the rest of a frame is not measured.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/AudioManager.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Audio {
namespace {

// The manager as the game runs it, on the silent output so that the cost measured is
// the manager's and its players', not the mixing.
class AudioBenchProgram {
public:
    AudioBenchProgram() : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Audio.scene", [](Platform::Engine::Scene&) {});
        _engine.Scenes().LoadScene("Bench/Audio.scene");
        Platform::Audio::AudioOutputOptions output;
        output.Output = Platform::Audio::AudioOutputKind::None;
        Platform::Audio::AudioSystem::Current().Configure(output);
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
        auto config = std::make_shared<AudioConfig>();
        // The benchmarks play sound effects only, so this is the one mixer group given.
        config->SoundEffectsMixer = std::make_shared<Platform::Audio::AudioMixerGroup>("Effects");
        builder.RegisterInstance(config);
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        builder.Register<AudioManager>(Platform::Di::Lifetime::Singleton).AsSelf();
        _container = builder.Build();
        // The raw pointer stays usable because the manager is a singleton and the container is
        // held as a member.
        manager = _container->Resolve<AudioManager>().get();
    }
    // The body runs before the members are destroyed, so the container and its manager are
    // disposed while the engine still exists.
    ~AudioBenchProgram() { _container->Dispose(); }

    void Step() { _engine.Step(0.02); }

    AudioManager* manager = nullptr;

private:
    static Platform::Engine::EngineOptions Options(Platform::Engine::SteppedClock& clock) {
        Platform::Engine::EngineOptions options;
        options.BatchMode = true;
        options.Clock = &clock;
        return options;
    }

    // Members are built in this order and destroyed in reverse. The engine receives the clock's
    // address in its options, so the clock has to come first.
    Platform::Engine::SteppedClock _clock;
    Platform::Engine::Engine _engine;
    std::shared_ptr<Platform::Di::Container> _container;
};

ClipPtr LongClip() {
    // 48000 samples a second for 60 seconds makes 2,880,000 samples, one minute of mono silence.
    std::vector<float> samples(48000 * 60, 0.0f);
    return Platform::Audio::AudioClip::Create("Long", std::move(samples), 1, 48000);
}

void Tick(benchmark::State& state, int players) {
    AudioBenchProgram program;
    const ClipPtr clip = LongClip();
    for (int i = 0; i < players; ++i) program.manager->PlaySE(clip, 0.0f);
    // New players join the manager's list on the tick after they are made. Taking them in here
    // keeps that one-time work, and the start of their sources, out of the measured loop.
    program.manager->Tick();
    for (auto _ : state) {
        program.manager->Tick();
        // Makes the compiler treat memory as read and written, so that it cannot drop the tick's
        // stores as unused.
        benchmark::ClobberMemory();
    }
    // Read after the loop, so the report shows how many players were really still there: a figure
    // below 64 would mean that the timed ticks had less to do.
    state.counters["players"] = static_cast<double>(program.manager->GetPlayers().size());
}

void BM_AudioManagerTickEmpty(benchmark::State& state) { Tick(state, 0); }
void BM_AudioManagerTick64Players(benchmark::State& state) { Tick(state, 64); }

BENCHMARK(BM_AudioManagerTickEmpty);
BENCHMARK(BM_AudioManagerTick64Players);

}  // namespace
}  // namespace Game::Audio
