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
#include "tests/display/WaveRecording.h"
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

// The game in the real window, driven through the X server as a player drives it; the
// test looks at the window through the X server itself, waiting for each screen to show.
class GameInTheWindow : public ::testing::Test {
protected:
    explicit GameInTheWindow(const char* folder = "window")
        : display(Platform::Render::Testing::VirtualDisplay::Require()),
          pictures(std::filesystem::path(KORVO_GAME_SCREENS_DIR) / folder) {}
    // A run that a failed check left going is stopped as a player stops it, so that the
    // run command stops the program and the stand-in with it.
    ~GameInTheWindow() override {
        if (!game) return;
        game->SendSignal(SIGTERM);
        game->WaitForExit(ChildProcess::Clock::now() + Guard);
    }

    // The run goes on until the test stops it: its frame count is far beyond the test.
    // Returns once the game shows its HUD.
    void Start(const std::vector<std::string>& moreArguments = {}) {
        std::filesystem::remove_all(pictures);
        std::filesystem::create_directories(pictures);
        const std::string hud = (pictures / "hud.png").string();
        std::vector<std::string> arguments{"--ready-screenshot", hud, "--frames", "100000000"};
        arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
        game = StartRunCommand(arguments, data);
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

    // Reads the game's output meanwhile, so that the game never waits on a full pipe.
    void Pause(std::chrono::milliseconds time) {
        game->ReadUntil([] { return false; }, ChildProcess::Clock::now() + time);
    }

    const Platform::Render::Testing::VirtualDisplay& display;
    TempDirectory data;
    const std::filesystem::path pictures;
    std::unique_ptr<ChildProcess> game;
};

// The gift shop in the real window: the Shop button opens it over the HUD, and its close
// button, Escape and a click on the dimmer around its window each put it away, the HUD
// showing again as it was.
class ShopInTheWindow : public GameInTheWindow {
protected:
    ShopInTheWindow() : GameInTheWindow("shop") {}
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

// The UI click's tone (content/audio/ui-click.wav): no other sound of the game has it.
constexpr float ClickTone = 1320.0f;
// Windows of 20 ms: the click lasts 60 ms, so at least two lie wholly inside it.
constexpr double ToneWindow = 0.02;
// The click plays at a fifth of its peak of 0.5 with the effects volume a new player
// has: some 0.1 in the mix. A tenth of that is far above what any other sound of the
// game leaves at the click's pitch.
constexpr float HeardLevel = 0.01f;

std::size_t Heard(const std::vector<float>& levels) {
    return static_cast<std::size_t>(
        std::count_if(levels.begin(), levels.end(), [](float level) { return level >= HeardLevel; }));
}

// The game's mix written to a wave file as it plays: nothing clicks while the game loads,
// and a click on one of the HUD's buttons in the window is heard right after it.
class SoundInTheWindow : public GameInTheWindow {
protected:
    SoundInTheWindow() : GameInTheWindow("sound") {}
    // Waits until the file holds `seconds` of sound after `frames` frames; its contents.
    WaveRecording HeardFor(std::size_t frames, double seconds) {
        const auto deadline = ChildProcess::Clock::now() + Guard;
        WaveRecording heard;
        for (;;) {
            heard = WaveRecording::Read(wave);
            const double after =
                heard.Ok()
                    ? static_cast<double>(heard.Mono.size() - std::min(frames, heard.Mono.size())) / heard.SampleRate
                    : 0.0;
            if ((heard.Ok() && after >= seconds) || ChildProcess::Clock::now() >= deadline) return heard;
            Pause(std::chrono::milliseconds(50));
        }
    }

    const std::filesystem::path wave = pictures / "heard.wav";
};

TEST_F(SoundInTheWindow, AButtonClickedInTheWindowIsHeardOnTheAudioOutput) {
    ASSERT_TRUE(display.Ok()) << display.Error();
    ASSERT_NO_FATAL_FAILURE(Start({"--audio", "wav:" + wave.string()}));

    const WaveRecording before = HeardFor(0, 0.5);
    ASSERT_TRUE(before.Ok()) << before.Error;
    ASSERT_EQ(before.SampleRate, 48000);
    EXPECT_EQ(Heard(before.ToneLevels(ClickTone, ToneWindow)), 0u) << "a click before any button was clicked";

    ClickAt(TowerUpArrow);
    const WaveRecording after = HeardFor(before.Mono.size(), 1.0);
    ASSERT_TRUE(after.Ok()) << after.Error;
    const std::vector<float> levels = after.ToneLevels(ClickTone, ToneWindow, before.Mono.size());
    const float loudest = levels.empty() ? 0.0f : *std::max_element(levels.begin(), levels.end());
    EXPECT_GE(Heard(levels), 2u) << "the click on the tower's up arrow, heard at " << loudest << "\n" << Logs(*game);

    game->SendSignal(SIGTERM);
    const ExitStatus status = game->WaitForExit(ChildProcess::Clock::now() + Guard);
    EXPECT_TRUE(status.Exited && status.Code == 0) << Logs(*game);
    game.reset();
}

}  // namespace
}  // namespace App::Testing
