#include "app/GameProgram.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/InputSettings.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/UIRuntime.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/ICursor.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Http/CurlHttpClient.h"
#include "app/ClientLaunchOptions.h"
#include "app/ContentPaths.h"
#include "app/DataFolder.h"
#include "app/GameContent.h"
#include "app/GracefulStop.h"
#include "app/LinkHandOff.h"
#include "app/ProfileLock.h"
#include "app/ProgramStopConfig.h"
#include "app/Scenes/GameScenes.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/auth/api/Cognito/ServerCredentials.h"
#include "game/logs/ErrorReports/ErrorReportClient.h"
#include "game/logs/ErrorReports/ErrorReportTransportFactory.h"
#include "game/logs/ErrorReports/SentryOptions.h"
#include "game/logs/LoggerFactory.h"
#include "game/logs/SentryRuntimeConfiguration.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/startup/Lifecycle/DesktopIntegrationConfig.h"
#include "game/startup/api/Config/GameConfig.h"

namespace App {

namespace {

template <typename Find>
std::filesystem::path FindDataDirectory(Find find) {
    try {
        return find();
    } catch (const std::filesystem::filesystem_error& error) {
        // The folder that could not be made, said as every data-folder problem is.
        DataFolder::Require(error.path1());
        throw;
    }
}

}  // namespace

bool GameProgram::IsBatchMode(const std::vector<std::string>& arguments) {
    if (std::find(arguments.begin(), arguments.end(), "-batchmode") != arguments.end()) return true;
    // A player without a window is still a player, display or not.
    if (std::find(arguments.begin(), arguments.end(), ClientLaunchOptions::HeadlessFlag) != arguments.end())
        return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x11 && *x11) && !(wayland && *wayland);
}

GameProgram::GameProgram(GameProgramOptions options) : _cursor(std::make_shared<Platform::Engine::HeadlessCursor>()) {
    const ClientLaunchOptions launch = ClientLaunchOptions::Parse(options.Arguments);
    const bool batchMode = options.BatchMode.value_or(IsBatchMode(options.Arguments));
    const std::string program = options.Arguments.empty() ? std::string("korvo") : options.Arguments.front();
    const auto contentDirectory = options.ContentDirectory ? *options.ContentDirectory : FindContentDirectory(program);
    _content = GameContent::Load(contentDirectory);
    _content->CloudConfig->ApplyEnvironment();
    const auto dataDirectory =
        launch.DataDirectory(options.PersistentDataDirectory
                                 ? *options.PersistentDataDirectory
                                 : FindDataDirectory([batchMode] { return FindPersistentDataDirectory(batchMode); }));
    const auto sharedDataDirectory = options.PersistentDataDirectory
                                         ? *options.PersistentDataDirectory
                                         : FindDataDirectory([] { return FindSharedDataDirectory(); });
    // Before anything writes there (the link lock, the preferences, the error reports).
    DataFolder::Require(dataDirectory);

    // The server never takes links from the desktop.
    if (!batchMode) {
        _linkHandOff = LinkHandOff::Begin(options.Arguments, dataDirectory, _content->GameConfig->DeepLinkPrefix,
                                          *_content->DesktopIntegrationConfig);
        if (_linkHandOff->GetRole() == LinkHandOff::Role::HandedOff) return;
    }
    // Before the engine reads the preferences or the game loads any record.
    _profileLock =
        std::make_unique<ProfileLock>(ProfileLock::Take(dataDirectory, ProfileLock::NameOf(launch.Profile, batchMode)));

    Platform::Engine::EngineOptions engineOptions;
    engineOptions.CommandLine = options.Arguments;
    engineOptions.BatchMode = batchMode;
    engineOptions.Platform =
        batchMode ? Platform::Engine::RuntimePlatform::LinuxServer : Platform::Engine::RuntimePlatform::LinuxPlayer;
    engineOptions.StreamingAssetsPath = contentDirectory / "StreamingAssets";
    engineOptions.PersistentDataPath = dataDirectory;
    engineOptions.SharedDataPath = sharedDataDirectory;
    engineOptions.Clock = options.Clock;
    _stop = std::make_unique<GracefulStop>(_content->ProgramStopConfig->StopGraceSeconds);
    _engine = std::make_unique<Platform::Engine::Engine>(engineOptions);
    // Before anything plays: the output chosen on the command line replaces the device.
    // It is opened at once, so that a wave file holds the whole run from its first frame,
    // silences included, and a sound in it lies where the run played it.
    if (launch.AudioOutput) {
        Platform::Audio::AudioSystem& audio = Platform::Audio::AudioSystem::Current();
        audio.Configure(*launch.AudioOutput);
        audio.ActiveOutput();
    }
    // At the last point of the frame, so that a stop asked for is answered at this frame's end.
    _engine->Loop().AddAction(Platform::Async::PlayerLoopTiming::LastPostLateUpdate,
                              [stop = _stop.get(), engine = _engine.get()] { return stop->Poll(*engine); });
    _physics = std::make_unique<Platform::Physics::PhysicsWorld>();
    _navigation = std::make_unique<Platform::Navigation::NavigationWorld>();
    _tweens = std::make_unique<Platform::Tween::TweenManager>();
    // The server has no devices to read: its input system stands, for the action maps the
    // input manager owns, and is never updated.
    Platform::Input::InputSettings inputSettings;
    inputSettings.UpdateEachFrame = !batchMode;
    _input = std::make_unique<Platform::Input::InputSystem>(inputSettings);
    ConfigureUserInterface(contentDirectory);
    if (_linkHandOff) _linkHandOff->Listen(_engine->Loop());

    _http = std::make_shared<Platform::Http::CurlHttpClient>();
    auto transport =
        Game::Logs::ErrorReportTransportFactory::Create(*_content->SentryOptions, dataDirectory.string(), _http);
    _errorReports = std::make_shared<Game::Logs::ErrorReportClient>(*_content->SentryOptions, std::move(transport));
    _loggers =
        std::make_unique<Game::Logs::LoggerFactory>(Game::Logs::LoggerFactoryOptions{false, batchMode}, _errorReports);
    _sentryConfiguration = std::make_shared<Game::Logs::SentryRuntimeConfiguration>();
    _sentryConfiguration->Configure(_errorReports, *_loggers);

    BootSceneServices services;
    services.Content = _content;
    // A run without a window has no forms: a headless player always signs in from its
    // command line; a windowed one shows the forms and signs in from its command line too
    // when it is given an account there.
    services.StudentForms = !batchMode && !launch.Headless;
    const bool givenAccount = std::find(options.Arguments.begin(), options.Arguments.end(),
                                        Game::Auth::ServerCredentials::UserNameCLA) != options.Arguments.end();
    const bool commandLineSignIn = !batchMode && (launch.Headless || givenAccount);
    services.WireScope = [this, commandLineSignIn](RuntimeMainLifetimeScope& scope) {
        scope.CommandLineSignIn = commandLineSignIn;
        scope.HttpClient = _http;
        scope.Loggers = _loggers.get();
        scope.SentryRuntimeConfiguration = _sentryConfiguration;
        scope.PlatformCursor = [this] { return _cursor; };
        scope.PlatformClipboard = [this] { return _clipboard; };
    };
    RegisterGameScenes(_engine->Scenes(), std::move(services));
    _engine->Scenes().LoadScene(BootScenePath);
}

GameProgram::~GameProgram() {
    // The game's log handler leaves first, so the engine's teardown logs to the console;
    // the scenes (and the root scope with its services) go with the engine. The link
    // listener stops first: its thread posts into the engine's loop.
    _linkHandOff.reset();
    _sentryConfiguration.reset();
    _loggers.reset();
    _errorReports.reset();
    _http.reset();
    // Scenes (and their colliders) are unloaded with the engine while the worlds still
    // stand, so each collider leaves its world; the worlds go after.
    _engine.reset();
    _input.reset();
    _tweens.reset();
    _navigation.reset();
    _physics.reset();
}

void GameProgram::ConfigureUserInterface(const std::filesystem::path& contentDirectory) {
    auto& ui = Platform::Ui::UIRuntime::Current();
    ui.SetScreenSize({static_cast<float>(Platform::Engine::Screen::Width()),
                      static_cast<float>(Platform::Engine::Screen::Height())});
    // Text is measured with the font the renderer draws, headless or not.
    const auto font = Platform::Ui::Font::LoadFromFile(contentDirectory / "fonts" / "DejaVuSans.ttf");
    if (font.Ok()) ui.SetDefaultFont(font.Loaded);
    else Platform::Log::Debug::LogError(fmt::format("The interface font could not be read: {}", font.Error));
}

void GameProgram::SetPlatformCursor(std::shared_ptr<Platform::Engine::ICursor> cursor) {
    if (cursor) _cursor = std::move(cursor);
}

void GameProgram::SetPlatformClipboard(std::shared_ptr<Platform::Engine::IClipboard> clipboard) {
    if (clipboard) _clipboard = std::move(clipboard);
}

int GameProgram::Run() { return _engine ? _engine->Run() : 0; }

void GameProgram::RequestStop() {
    if (_stop) _stop->Request();
}

}  // namespace App
