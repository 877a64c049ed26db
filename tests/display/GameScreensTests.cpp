#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Ui/TextureLoader.h"
#include "platform/render/tests/RenderFixture.h"
#include "tests/ChildProcess.h"
#include "tests/TempDirectory.h"
#include "tests/display/GameScreenPixels.h"

namespace Runtime::App::Testing {
namespace {

// A guard against a hung run only: each takes a few seconds, most of them the sanitizers'.
constexpr std::chrono::seconds Guard{60};

constexpr const char* ReadyLine = "Settings game state to ready. student-ada";
// The interface scene (and the loading screen with it) is up some ten frames into the
// run; the game is ready only after the session's refresh and the downloads from the
// stand-in, some fifty frames later even on the sanitizers' build. The run's log tells
// whether this frame still came first.
constexpr const char* LoadingFrame = "20";

// The run command as a player starts it, on the program this build made: it starts the
// stand-in on free ports of 127.0.0.1 and signs in as the fixture student Ada.
ChildProcess RunCommand(const std::vector<std::string>& programArguments, const TempDirectory& data) {
    std::vector<std::string> arguments{"bash", KORVO_RUN_SCRIPT};
    arguments.insert(arguments.end(), programArguments.begin(), programArguments.end());
    return ChildProcess("/bin/bash", arguments,
                        {{"KORVO_SKIP_BUILD", "1"},
                         {"KORVO_BIN_DIR", KORVO_PROGRAM_DIR},
                         {"KORVO_DATA_DIR", data.Path().string()},
                         {"KORVO_CONTENT_DIR", std::nullopt},
                         {"KORVO_SENTRY_DSN", std::nullopt},
                         {"KORVO_SERVER_PASSWORD", std::nullopt},
                         // No sound card to probe: OpenAL's null driver.
                         {"ALSOFT_DRIVERS", "null"},
                         // The system's GL driver keeps a few allocations that SDL's
                         // shutdown unloads with its library, so the windowed program's
                         // leaks are not looked for (the headless tests run the same game
                         // code with leak checks).
                         {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}});
}

std::string Logs(const ChildProcess& run) { return "stdout:\n" + run.Output() + "\nstderr:\n" + run.Errors(); }

std::size_t Where(const std::string& log, const std::string& line) {
    const std::size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << "no \"" << line << "\" in the log";
    return at;
}

TEST(GameScreensTest, TheLoadingScreenCoversTheWindowUntilTheGameIsReadyThenTheHudShows) {
    const auto& display = Platform::Render::Testing::VirtualDisplay::Require();
    ASSERT_TRUE(display.Ok()) << display.Error();
    // A fresh data folder: the window, with no form yet, signs in from the account the run
    // command gives it.
    TempDirectory data;

    // Kept in the build folder, to be looked at when a row of the table fails.
    const std::filesystem::path pictures = KORVO_GAME_SCREENS_DIR;
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures);
    const std::map<std::string, std::filesystem::path> files{{"loading", pictures / "loading-screen.png"},
                                                             {"hud", pictures / "hud.png"}};
    ChildProcess game = RunCommand({"--screenshot", files.at("loading").string(), "--frames",
                                    LoadingFrame, "--ready-screenshot", files.at("hud").string()},
                                   data);
    const ExitStatus status = game.WaitForExit(ChildProcess::Clock::now() + Guard);
    ASSERT_TRUE(status.Exited && status.Code == 0) << Logs(game);

    const std::string& log = game.Output();
    const std::size_t loadingWritten = Where(log, "Screenshot written to " + files.at("loading").string());
    const std::size_t ready = Where(log, ReadyLine);
    const std::size_t hudWritten = Where(log, "Screenshot written to " + files.at("hud").string());
    ASSERT_FALSE(HasFailure()) << Logs(game);
    EXPECT_LT(loadingWritten, ready) << "the game was ready before frame " << LoadingFrame;
    EXPECT_LT(ready, hudWritten);

    std::map<std::string, std::shared_ptr<const Platform::Ui::Texture2D>> screens;
    for (const auto& [screen, file] : files) {
        const auto loaded = Platform::Ui::TextureLoader::LoadFromFile(file);
        ASSERT_TRUE(loaded.Ok()) << file << ": " << loaded.Error;
        ASSERT_EQ(loaded.Loaded->GetWidth(), ScreenWidth) << file;
        ASSERT_EQ(loaded.Loaded->GetHeight(), ScreenHeight) << file;
        screens[screen] = loaded.Loaded;
    }
    for (const ScreenPixel& pixel : GameScreenPixels) {
        const Platform::Ui::Texture2D& screen = *screens.at(pixel.Screen);
        // The texture's rows go from the bottom.
        const std::size_t at =
            (static_cast<std::size_t>(ScreenHeight - 1 - pixel.Y) * ScreenWidth + static_cast<std::size_t>(pixel.X)) *
            4;
        const auto& rgba = screen.GetPixels();
        const int red = rgba[at], green = rgba[at + 1], blue = rgba[at + 2];
        const auto near = [](int drawn, int expected) { return std::abs(drawn - expected) <= ColourTolerance; };
        EXPECT_TRUE(near(red, pixel.Red) && near(green, pixel.Green) && near(blue, pixel.Blue))
            << pixel.Screen << " (" << pixel.X << ", " << pixel.Y << "), " << pixel.What << ": drew " << red << ", "
            << green << ", " << blue << " where " << int{pixel.Red} << ", " << int{pixel.Green} << ", "
            << int{pixel.Blue} << " belongs";
    }
}

}  // namespace
}  // namespace Runtime::App::Testing
