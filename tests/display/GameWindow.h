#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/tests/RenderFixture.h"
#include "tests/ChildProcess.h"
#include "tests/TempDirectory.h"
#include "tests/display/GameScreenPixels.h"
#include "tests/display/WindowPicture.h"

namespace App::Testing {

// A guard against a hung run only: each takes a few seconds, most of them the sanitizers'.
inline constexpr std::chrono::seconds Guard{60};

// An account the window signs in with from its command line, as the run command passes it.
struct CommandLineAccount {
    std::string UserName;
    std::string Password;
};
inline const CommandLineAccount Ada{"ada.student@example.org", "Tower-Blocks-42"};

// The run command as a player starts it, on the program this build made: it starts the
// stand-in on free ports of 127.0.0.1 with its data in `data`. Given an account, the
// window signs in with it from its command line; given none, it opens on the game's own
// forms.
std::unique_ptr<ChildProcess> StartRunCommand(const std::vector<std::string>& programArguments,
                                              const TempDirectory& data,
                                              const std::optional<CommandLineAccount>& account = Ada);

std::string Logs(const ChildProcess& run);

// The rows of `screen` that `picture` does not show, one line each; empty when all do.
std::string Mismatches(const WindowPicture& picture, std::string_view screen);

// The game in the real window, driven through the X server as a player drives it; the
// test looks at the window through the X server itself, waiting for each screen to show.
class GameInTheWindow : public ::testing::Test {
protected:
    explicit GameInTheWindow(const char* folder = "window");
    // A run that a failed check left going is stopped as a player stops it, so that the
    // run command stops the program and the stand-in with it.
    ~GameInTheWindow() override;

    // Starts a run that goes on until the test stops it (its frame count is far beyond the
    // test), keeping its ready screenshot as hud.png.
    void Launch(const std::vector<std::string>& moreArguments = {},
                const std::optional<CommandLineAccount>& account = Ada);
    // Launches and returns once the game shows its HUD.
    void Start(const std::vector<std::string>& moreArguments = {});
    // Waits until the output holds `line`; false when the guard runs out first.
    bool WaitForLine(const std::string& line);
    // Stops the run as a player stops it and expects it to end well.
    void Stop();

    void ClickAt(ScreenPoint point);
    void Press(const std::string& key);
    // Types into whatever has the keyboard, as a player types.
    void Type(const std::string& text);
    // Looks at the window until it shows every row of `screen` (animations end, the new
    // screen comes), reading the game's output meanwhile so that the game never waits on
    // a full pipe; the rows it does not show when the guard runs out. The last look is
    // kept as `name`.png.
    std::string WaitForScreen(std::string_view screen, const std::string& name);
    // Reads the game's output meanwhile, so that the game never waits on a full pipe.
    void Pause(std::chrono::milliseconds time);

    const Platform::Render::Testing::VirtualDisplay& display;
    TempDirectory data;
    const std::filesystem::path pictures;
    std::unique_ptr<ChildProcess> game;
};

}  // namespace App::Testing
