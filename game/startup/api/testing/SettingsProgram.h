#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Startup::Testing {

// Waits on the engine's stepped clock with the publication's token, like a listener
// that animates a change.
inline Platform::Async::Task<void> WaitOnClock(double seconds, Platform::Async::CancellationToken token) {
    auto wait = Platform::Async::Delay(seconds, token);
    co_await wait;
}

struct Announcement {
    GameSetting Setting;
    Platform::Async::CancellationToken Token;
};

// A config whose values differ from every code default, so a test sees where a value
// came from.
inline GameSettingsInitialConfig DistinctConfig() {
    GameSettingsInitialConfig config;
    config.TestingMode = false;
    config.ShowFPS = true;
    config.Build = "test";
    config.DisableEnergyConsumption = false;
    config.EnableOnScreenControlsForNonMobile = true;
    config.CameraDistance = 500.0f;
    config.EnableFog = true;
    config.FogColor = Platform::Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    config.FogDensity = 0.02f;
    config.FogStartDistance = 150.0f;
    config.FogEndDistance = 400.0f;
    config.FogMode = Platform::Engine::FogMode::Exponential;
    config.VSyncCount = 1;
    return config;
}

// One run of the program as far as the settings need it: an engine on a stepped clock
// (preferences in memory, or in a file when a path is given), a root container with the
// brokers the hub talks to, the hub as IGameSettings, and one asynchronous listener that
// records every announcement. The listener completes at once unless told to wait on the
// clock or to fail. The engine runs in batch mode, as the server's does, unless told to
// run as a player's.
class SettingsProgram {
public:
    explicit SettingsProgram(GameSettingsInitialConfig config = DistinctConfig(),
                             std::filesystem::path preferencesPath = {}, bool batchMode = true) {
        Platform::Engine::EngineOptions options;
        options.BatchMode = batchMode;
        options.PreferencesPath = std::move(preferencesPath);
        _engine.emplace(std::move(options));

        Platform::Di::ContainerBuilder builder;
        const auto busOptions = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<GameSettingChangedEventArgs>(builder, busOptions);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, busOptions);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, busOptions);
        builder.RegisterInstance(std::make_shared<GameSettingsInitialConfig>(std::move(config)));
        builder.Register<GameSettings>(Platform::Di::Lifetime::Singleton).As<IGameSettings>();
        _container = builder.Build();
        _settings = _container->Resolve<IGameSettings>();

        auto subscriber = _container->Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>();
        _listener = subscriber->Subscribe(
            [this](std::shared_ptr<const GameSettingChangedEventArgs> args, Platform::Async::CancellationToken token) {
                Announcements.push_back({args->ChangedSetting(), token});
                if (ListenerFailure) return Platform::Async::FromException(ListenerFailure);
                if (ListenerWaitSeconds > 0) return WaitOnClock(ListenerWaitSeconds, std::move(token));
                return Platform::Async::CompletedTask();
            });
    }

    ~SettingsProgram() {
        _listener.Dispose();
        _settings.reset();
        _container->Dispose();
        _container.reset();
        _engine.reset();
    }

    SettingsProgram(const SettingsProgram&) = delete;
    SettingsProgram& operator=(const SettingsProgram&) = delete;

    IGameSettings& Hub() { return *_settings; }
    Platform::Di::Container& Container() { return *_container; }
    Platform::Engine::Engine& Engine() { return _engine->Get(); }

    std::vector<GameSetting> AnnouncedSettings() const {
        std::vector<GameSetting> settings;
        for (const Announcement& announcement : Announcements) settings.push_back(announcement.Setting);
        return settings;
    }

    // Frames of a quarter second (below the engine's longest frame) until `seconds` passed.
    void Advance(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.25) _engine->Step(0.25);
    }

    // A regular quit: the engine saves the preferences that changed.
    void Quit() {
        Platform::Engine::Application::Quit();
        _engine->Step(0.25);
    }

    Platform::Async::Task<void> PublishGameState(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
        auto publisher =
            _container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        return publisher->PublishAsync(std::move(args), Platform::Async::CancellationToken());
    }

    void PublishTowerStatus(const Game::Tower::TowerStatusChangedEventArgs& args) {
        _container->Resolve<Platform::Bus::IPublisher<Game::Tower::TowerStatusChangedEventArgs>>()->Publish(args);
    }

    std::vector<Announcement> Announcements;
    double ListenerWaitSeconds = 0;
    std::exception_ptr ListenerFailure;

private:
    // Built after the vertical sync is switched off, gone before it is put back.
    std::optional<Platform::Testing::SteppedEngine> _engine;
    std::shared_ptr<Platform::Di::Container> _container;
    std::shared_ptr<IGameSettings> _settings;
    Platform::Bus::Subscription _listener;
};

}  // namespace Game::Startup::Testing
