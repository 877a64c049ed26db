#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "app/GameProgram.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Http/CurlHttpClient.h"
#include "app/ContentPaths.h"
#include "app/Scenes/GameScenes.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "core/Logging/ErrorReports/ErrorReportClient.h"
#include "core/Logging/ErrorReports/ErrorReportTransportFactory.h"
#include "core/Logging/LoggerFactory.h"
#include "core/Logging/SentryRuntimeConfiguration.h"

namespace Runtime::App {

bool GameProgram::IsBatchMode(const std::vector<std::string>& arguments) {
    if (std::find(arguments.begin(), arguments.end(), "-batchmode") != arguments.end()) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x11 && *x11) && !(wayland && *wayland);
}

GameProgram::GameProgram(GameProgramOptions options) {
    const bool batchMode = IsBatchMode(options.Arguments);
    const std::string program = options.Arguments.empty() ? std::string("korvo") : options.Arguments.front();
    const auto contentDirectory = options.ContentDirectory ? *options.ContentDirectory : FindContentDirectory(program);
    _content = GameContent::Load(contentDirectory);
    _content->CloudConfig->ApplyEnvironment();
    const auto dataDirectory =
        options.PersistentDataDirectory ? *options.PersistentDataDirectory : FindPersistentDataDirectory(batchMode);

    Platform::Engine::EngineOptions engineOptions;
    engineOptions.CommandLine = options.Arguments;
    engineOptions.BatchMode = batchMode;
    engineOptions.Platform =
        batchMode ? Platform::Engine::RuntimePlatform::LinuxServer : Platform::Engine::RuntimePlatform::LinuxPlayer;
    engineOptions.StreamingAssetsPath = contentDirectory / "StreamingAssets";
    engineOptions.PersistentDataPath = dataDirectory;
    engineOptions.Clock = options.Clock;
    _engine = std::make_unique<Platform::Engine::Engine>(engineOptions);
    _physics = std::make_unique<Platform::Physics::PhysicsWorld>();
    _navigation = std::make_unique<Platform::Navigation::NavigationWorld>();

    _http = std::make_shared<Platform::Http::CurlHttpClient>();
    auto transport =
        Runtime::Logging::ErrorReportTransportFactory::Create(*_content->SentryOptions, dataDirectory.string(), _http);
    _errorReports = std::make_shared<Runtime::Logging::ErrorReportClient>(*_content->SentryOptions, std::move(transport));
    _loggers = std::make_unique<Runtime::Logging::LoggerFactory>(
        Runtime::Logging::LoggerFactoryOptions{false, batchMode}, _errorReports);
    _sentryConfiguration = std::make_shared<Runtime::Logging::SentryRuntimeConfiguration>();
    _sentryConfiguration->Configure(_errorReports, *_loggers);

    BootSceneServices services;
    services.Content = _content;
    services.WireScope = [this](RuntimeMainLifetimeScope& scope) {
        scope.HttpClient = _http;
        scope.Loggers = _loggers.get();
        scope.SentryRuntimeConfiguration = _sentryConfiguration;
    };
    RegisterGameScenes(_engine->Scenes(), std::move(services));
    _engine->Scenes().LoadScene(BootScenePath);
}

GameProgram::~GameProgram() {
    // The game's log handler leaves first, so the engine's teardown logs to the console;
    // the scenes (and the root scope with its services) go with the engine.
    _sentryConfiguration.reset();
    _loggers.reset();
    _errorReports.reset();
    _http.reset();
    // Scenes (and their colliders) are unloaded with the engine while the worlds still
    // stand, so each collider leaves its world; the worlds go after.
    _engine.reset();
    _navigation.reset();
    _physics.reset();
}

int GameProgram::Run() { return _engine->Run(); }

void GameProgram::RequestStop() {
    if (_engine) _engine->RequestStop();
}

}  // namespace Runtime::App
