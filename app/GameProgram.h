#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Http/Fwd.h"
#include "Platform/Input/Fwd.h"
#include "Platform/Navigation/Fwd.h"
#include "Platform/Physics/Fwd.h"
#include "Platform/Tween/Fwd.h"
#include "app/Fwd.h"
#include "game/logs/api/Fwd.h"

namespace App {

struct GameProgramOptions {
    std::vector<std::string> Arguments;                     // argv, the program first
    std::optional<std::filesystem::path> ContentDirectory;  // default: found from the executable
    // Default: the user's data folder; a given one is also the folder shared with other runs.
    std::optional<std::filesystem::path> PersistentDataDirectory;
    Platform::Engine::IClock* Clock = nullptr;  // tests step the frames by hand
    // Default: "-batchmode" among the arguments, or no display to draw on.
    std::optional<bool> BatchMode;
};

// The whole program: reads the shipped content, starts the engine (headless; in batch
// mode as the dedicated server), installs the game's log handler in front of the
// console, registers the scenes and loads the first one, whose loader runs the start-up.
// A player's start first settles the desktop's links (LinkHandOff): a start that only
// brings a link to the program already running hands it over and does nothing else.
// A data folder that cannot be made or written fails the construction with
// std::runtime_error, whose message names the folder (DataFolder); so does a profile
// another program runs on (ProfileLock), once a start that only brings links has handed
// them over.
class GameProgram {
public:
    static constexpr const char* BootScenePath = "Scenes/Boot.scene";

    explicit GameProgram(GameProgramOptions options);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // Runs frames until the application quits; the exit code. 0 at once after a hand-off.
    int Run();
    // Signal-safe. The operating system asks the program to end: it quits as if asked in
    // game, so that the game may first write what it holds in memory, but ends within
    // ProgramStopConfig.StopGraceSeconds of real time whatever the game does; a second
    // request ends it at the end of that frame.
    void RequestStop();

    // Not after a hand-off: there is no engine then.
    Platform::Engine::Engine& Engine() { return *_engine; }
    // This start's links went to the program already running; it ends without running.
    bool HandedOff() const { return !_engine; }
    const GameContent& Content() const { return *_content; }

    // The platform's mouse cursor the game's services are given: a recording one until a
    // window hands its own over, which it does before the first frame (the root scope is
    // built in a later frame and takes whichever is set then).
    const std::shared_ptr<Platform::Engine::ICursor>& PlatformCursor() const { return _cursor; }
    void SetPlatformCursor(std::shared_ptr<Platform::Engine::ICursor> cursor);
    // The window's clipboard; without a window the program keeps copied texts itself.
    const std::shared_ptr<Platform::Engine::IClipboard>& PlatformClipboard() const { return _clipboard; }
    void SetPlatformClipboard(std::shared_ptr<Platform::Engine::IClipboard> clipboard);

    // "-batchmode", or no display to draw on and no "--headless" (a player without a window).
    static bool IsBatchMode(const std::vector<std::string>& arguments);

private:
    void ConfigureUserInterface(const std::filesystem::path& contentDirectory);

    // First, so that it goes last: the profile stays this program's until everything that
    // writes to its folder (the engine's teardown included) has gone.
    std::unique_ptr<ProfileLock> _profileLock;
    std::shared_ptr<GameContent> _content;
    std::shared_ptr<Platform::Engine::ICursor> _cursor;
    std::shared_ptr<Platform::Engine::IClipboard> _clipboard;
    // Polled by the engine's frame loop: made before the engine so that it outlives it.
    std::unique_ptr<GracefulStop> _stop;
    std::unique_ptr<Platform::Engine::Engine> _engine;
    // The world's colliders and walkable surface: made after the engine, whose objects
    // they follow, and gone before it.
    std::unique_ptr<Platform::Physics::PhysicsWorld> _physics;
    std::unique_ptr<Platform::Navigation::NavigationWorld> _navigation;
    // Tweens and input devices tick on the engine's frame loop; made after it, gone before.
    std::unique_ptr<Platform::Tween::TweenManager> _tweens;
    std::unique_ptr<Platform::Input::InputSystem> _input;
    // After the engine, so that it goes first even when the constructor throws: its
    // listener's thread posts into the engine's loop.
    std::unique_ptr<LinkHandOff> _linkHandOff;
    std::shared_ptr<Platform::Http::IHttpClient> _http;
    std::shared_ptr<Game::Logs::IErrorReportClient> _errorReports;
    std::unique_ptr<Game::Logs::LoggerFactory> _loggers;
    std::shared_ptr<Game::Logs::SentryRuntimeConfiguration> _sentryConfiguration;
};

}  // namespace App
