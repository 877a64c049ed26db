#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Ui/TextureLoader.h"
#include "platform/render/tests/RenderFixture.h"
#include "tests/ChildProcess.h"
#include "tests/TempDirectory.h"
#include "tests/display/GameScreenPixels.h"
#include "tests/display/WindowPicture.h"

namespace App::Testing {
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
std::unique_ptr<ChildProcess> StartRunCommand(const std::vector<std::string>& programArguments,
                                              const TempDirectory& data) {
    std::vector<std::string> arguments{"bash", KORVO_RUN_SCRIPT};
    arguments.insert(arguments.end(), programArguments.begin(), programArguments.end());
    return std::make_unique<ChildProcess>(
        "/bin/bash", arguments,
        ChildProcess::EnvironmentChanges{{"KORVO_SKIP_BUILD", "1"},
                                         {"KORVO_BIN_DIR", KORVO_PROGRAM_DIR},
                                         {"KORVO_DATA_DIR", data.Path().string()},
                                         {"KORVO_CONTENT_DIR", std::nullopt},
                                         {"KORVO_SENTRY_DSN", std::nullopt},
                                         {"KORVO_SERVER_PASSWORD", std::nullopt},
                                         // No sound card to probe: OpenAL's null driver.
                                         {"ALSOFT_DRIVERS", "null"},
                                         // The system's GL driver keeps a few allocations
                                         // that SDL's shutdown unloads with its library, so
                                         // the windowed program's leaks are not looked for
                                         // (the headless tests run the same game code with
                                         // leak checks).
                                         {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}});
}

std::string Logs(const ChildProcess& run) { return "stdout:\n" + run.Output() + "\nstderr:\n" + run.Errors(); }

std::size_t Where(const std::string& log, const std::string& line) {
    const std::size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << "no \"" << line << "\" in the log";
    return at;
}

// The rows of `screen` that `picture` does not show, one line each; empty when all do.
std::string Mismatches(const WindowPicture& picture, std::string_view screen) {
    if (!picture.Ok()) return picture.Error;
    if (picture.Width != ScreenWidth || picture.Height != ScreenHeight) {
        return "the picture is " + std::to_string(picture.Width) + " x " + std::to_string(picture.Height);
    }
    std::string mismatches;
    for (const ScreenPixel& pixel : GameScreenPixels) {
        if (pixel.Screen != screen) continue;
        const std::uint8_t* rgb = picture.At(pixel.X, pixel.Y);
        const int red = rgb[0], green = rgb[1], blue = rgb[2];
        const auto near = [](int drawn, int expected) { return std::abs(drawn - expected) <= ColourTolerance; };
        if (near(red, pixel.Red) && near(green, pixel.Green) && near(blue, pixel.Blue)) continue;
        mismatches += std::string(pixel.Screen) + " (" + std::to_string(pixel.X) + ", " + std::to_string(pixel.Y) +
                      "), " + pixel.What + ": drew " + std::to_string(red) + ", " + std::to_string(green) + ", " +
                      std::to_string(blue) + " where " + std::to_string(pixel.Red) + ", " +
                      std::to_string(pixel.Green) + ", " + std::to_string(pixel.Blue) + " belongs\n";
    }
    return mismatches;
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
    const std::unique_ptr<ChildProcess> run =
        StartRunCommand({"--screenshot", files.at("loading").string(), "--frames", LoadingFrame, "--ready-screenshot",
                         files.at("hud").string()},
                        data);
    ChildProcess& game = *run;
    const ExitStatus status = game.WaitForExit(ChildProcess::Clock::now() + Guard);
    ASSERT_TRUE(status.Exited && status.Code == 0) << Logs(game);

    const std::string& log = game.Output();
    const std::size_t loadingWritten = Where(log, "Screenshot written to " + files.at("loading").string());
    const std::size_t ready = Where(log, ReadyLine);
    const std::size_t hudWritten = Where(log, "Screenshot written to " + files.at("hud").string());
    ASSERT_FALSE(HasFailure()) << Logs(game);
    EXPECT_LT(loadingWritten, ready) << "the game was ready before frame " << LoadingFrame;
    EXPECT_LT(ready, hudWritten);

    for (const auto& [screen, file] : files) {
        const auto loaded = Platform::Ui::TextureLoader::LoadFromFile(file);
        ASSERT_TRUE(loaded.Ok()) << file << ": " << loaded.Error;
        EXPECT_EQ(Mismatches(WindowPicture::FromTexture(*loaded.Loaded), screen), "") << file;
    }
}

// The gift shop in the real window, driven through the X server as a player drives it:
// the Shop button opens it over the HUD, and its close button, Escape and a click on the
// dimmer around its window each put it away, the HUD showing again as it was. The test
// looks at the window through the X server itself, waiting for each screen to show.
class ShopInTheWindow : public ::testing::Test {
protected:
    ShopInTheWindow() : display(Platform::Render::Testing::VirtualDisplay::Require()) {}
    // A run that a failed check left going is stopped as a player stops it, so that the
    // run command stops the program and the stand-in with it.
    ~ShopInTheWindow() override {
        if (!game) return;
        game->SendSignal(SIGTERM);
        game->WaitForExit(ChildProcess::Clock::now() + Guard);
    }

    // The run goes on until the test stops it: its frame count is far beyond the test.
    void Start() {
        std::filesystem::remove_all(pictures);
        std::filesystem::create_directories(pictures);
        const std::string hud = (pictures / "hud.png").string();
        game = StartRunCommand({"--ready-screenshot", hud, "--frames", "100000000"}, data);
        const bool ready = game->ReadUntil(
            [this, &hud] { return game->Output().find("Screenshot written to " + hud) != std::string::npos; },
            ChildProcess::Clock::now() + Guard);
        ASSERT_TRUE(ready) << "the game never showed its HUD\n" << Logs(*game);
    }
    void ClickAt(ScreenPoint point) {
        ASSERT_EQ(display.XdoTool("search --sync --name '^korvo$' mousemove --sync --window %1 " +
                                  std::to_string(point.X) + " " + std::to_string(point.Y) + " click 1"),
                  0);
    }
    void Press(const std::string& key) {
        ASSERT_EQ(display.XdoTool("search --sync --name '^korvo$' key --clearmodifiers " + key), 0);
    }
    // Looks at the window until it shows every row of `screen` (animations end, the new
    // screen comes), reading the game's output meanwhile so that the game never waits on
    // a full pipe; the rows it does not show when the guard runs out. The last look is
    // kept as `name`.png.
    std::string WaitForScreen(std::string_view screen, const std::string& name) {
        const auto deadline = ChildProcess::Clock::now() + Guard;
        WindowPicture picture;
        std::string mismatches;
        for (;;) {
            picture = WindowPicture::Grab(display.Name(), "korvo");
            mismatches = Mismatches(picture, screen);
            if (mismatches.empty() || ChildProcess::Clock::now() >= deadline) break;
            // A short read between two looks; the loop ends on the state, not on time.
            game->ReadUntil([] { return false; },
                            std::min(deadline, ChildProcess::Clock::now() + std::chrono::milliseconds(50)));
        }
        picture.WritePng(pictures / (name + ".png"));
        return mismatches;
    }

    const Platform::Render::Testing::VirtualDisplay& display;
    TempDirectory data;
    const std::filesystem::path pictures = std::filesystem::path(KORVO_GAME_SCREENS_DIR) / "shop";
    std::unique_ptr<ChildProcess> game;
};

TEST_F(ShopInTheWindow, TheShopButtonOpensTheShopAndItsCloseButtonEscapeAndTheDimmerEachCloseIt) {
    ASSERT_TRUE(display.Ok()) << display.Error();
    ASSERT_NO_FATAL_FAILURE(Start());

    struct Way {
        const char* name;
        std::function<void()> close;
    };
    const std::vector<Way> ways = {
        {"close-button", [this] { ClickAt(ShopCloseButton); }},
        {"escape", [this] { Press("Escape"); }},
        {"dimmer", [this] { ClickAt(ShopBackdrop); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ClickAt(ShopButton);
        const std::string open = WaitForScreen("shop", std::string("shop-open-before-") + way.name);
        ASSERT_EQ(open, "") << "the shop did not show as it should";
        way.close();
        EXPECT_EQ(WaitForScreen("hud", std::string("shop-closed-by-") + way.name), "")
            << "the HUD did not come back as it was";
    }

    game->SendSignal(SIGTERM);
    const ExitStatus status = game->WaitForExit(ChildProcess::Clock::now() + Guard);
    EXPECT_TRUE(status.Exited && status.Code == 0) << Logs(*game);
    game.reset();
}

}  // namespace
}  // namespace App::Testing
