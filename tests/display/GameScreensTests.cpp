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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Ui/TextureLoader.h"
#include "tests/display/GameWindow.h"
#include "tests/display/WaveRecording.h"

namespace App::Testing {
namespace {

constexpr const char* ReadyLine = "Settings game state to ready. student-ada";
// The interface scene (and the loading screen with it) is up some ten frames into the
// run; the game is ready only after the session's refresh and the downloads from the
// stand-in, some fifty frames later even on the sanitizers' build. The run's log tells
// whether this frame still came first.
constexpr const char* LoadingFrame = "20";

std::size_t Where(const std::string& log, const std::string& line) {
    const std::size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << "no \"" << line << "\" in the log";
    return at;
}

TEST(GameScreensTest, TheLoadingScreenCoversTheWindowUntilTheGameIsReadyThenTheHudShows) {
    const auto& display = Platform::Render::Testing::VirtualDisplay::Require();
    ASSERT_TRUE(display.Ok()) << display.Error();
    // A fresh data folder: the window signs in from the account its command line gives it.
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
