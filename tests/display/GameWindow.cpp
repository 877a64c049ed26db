/*
 * Runs the game through its run command as a child process, drives its window with xdotool and
 * compares grabbed pictures with the GameScreenPixels table. Launch puts the process in `game`,
 * which WaitForLine, WaitForScreen, Pause and Stop dereference, so Launch or Start has to come
 * first. The waits for output, a screen or the exit each get a deadline of Guard from their own
 * start. Stop, or the destructor after a test that ended early, brings the run down.
 */
#include "tests/display/GameWindow.h"

#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tests/ProgramContent.h"

namespace App::Testing {

std::unique_ptr<ChildProcess> StartRunCommand(const std::vector<std::string>& programArguments,
                                              const TempDirectory& data,
                                              const std::optional<CommandLineAccount>& account) {
    std::vector<std::string> arguments{"bash", KORVO_RUN_SCRIPT};
    arguments.insert(arguments.end(), programArguments.begin(), programArguments.end());
    // Comes after the caller's own arguments. With no account this is left out and the password
    // entry below holds no value.
    if (account) arguments.insert(arguments.end(), {"-userName", account->UserName});
    return std::make_unique<ChildProcess>(
        "/bin/bash", arguments,
        ChildProcess::EnvironmentChanges{
            {"KORVO_SKIP_BUILD", "1"},
            {"KORVO_BIN_DIR", KORVO_PROGRAM_DIR},
            {"KORVO_DATA_DIR", data.Path().string()},
            // The single-player world: the window shows its student's own world.
            {"KORVO_CONTENT_DIR", SinglePlayerContentDirectory().string()},
            {"KORVO_SENTRY_DSN", std::nullopt},
            // The password goes by the environment, never on the command line.
            {"KORVO_SERVER_PASSWORD", account ? std::optional<std::string>(account->Password) : std::nullopt},
            // No sound card to probe: OpenAL's null driver.
            {"ALSOFT_DRIVERS", "null"},
            // The system's GL driver keeps a few allocations that SDL's shutdown unloads
            // with its library, so the windowed program's leaks are not looked for (the
            // headless tests run the same game code with leak checks).
            {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}});
}

std::string Logs(const ChildProcess& run) { return "stdout:\n" + run.Output() + "\nstderr:\n" + run.Errors(); }

// An empty result means a match, and a screen name with no rows in the table gives one too, so
// `screen` has to be spelt as in the table. The size is checked first, so pixels are looked up
// only in a picture of ScreenWidth by ScreenHeight.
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
        // Each channel is judged alone and a difference of exactly ColourTolerance still passes;
        // one channel beyond it is enough to report the row.
        const auto near = [](int drawn, int expected) { return std::abs(drawn - expected) <= ColourTolerance; };
        if (near(red, pixel.Red) && near(green, pixel.Green) && near(blue, pixel.Blue)) continue;
        mismatches += std::string(pixel.Screen) + " (" + std::to_string(pixel.X) + ", " + std::to_string(pixel.Y) +
                      "), " + pixel.What + ": drew " + std::to_string(red) + ", " + std::to_string(green) + ", " +
                      std::to_string(blue) + " where " + std::to_string(pixel.Red) + ", " +
                      std::to_string(pixel.Green) + ", " + std::to_string(pixel.Blue) + " belongs\n";
    }
    return mismatches;
}

GameInTheWindow::GameInTheWindow(const char* folder)
    : display(Platform::Render::Testing::VirtualDisplay::Require()),
      pictures(std::filesystem::path(KORVO_GAME_SCREENS_DIR) / folder) {
    // Runs for each test, as gtest makes a new fixture every time: tests sharing a folder name
    // keep only the last one's pictures.
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures);
}

GameInTheWindow::~GameInTheWindow() {
    if (!game) return;
    game->SendSignal(SIGTERM);
    // Waiting here, before the members are destroyed, lets the run end while its data folder still
    // exists. The exit status is not checked, unlike in Stop.
    game->WaitForExit(ChildProcess::Clock::now() + Guard);
}

void GameInTheWindow::Launch(const std::vector<std::string>& moreArguments,
                             const std::optional<CommandLineAccount>& account) {
    // At 60 frames a second this count would last some 19 days.
    std::vector<std::string> arguments{"--ready-screenshot", (pictures / "hud.png").string(), "--frames", "100000000"};
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    game = StartRunCommand(arguments, data, account);
}

void GameInTheWindow::Start(const std::vector<std::string>& moreArguments) {
    Launch(moreArguments);
    const std::string hud = (pictures / "hud.png").string();
    // The HUD is known by the log line of its screenshot, so this path must be the same string
    // that Launch passed. A failed ASSERT returns from Start alone; callers need
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(WaitForLine("Screenshot written to " + hud)) << "the game never showed its HUD\n" << Logs(*game);
}

bool GameInTheWindow::WaitForLine(const std::string& line) {
    // Searches all the output so far, so a line printed before the call satisfies it at once, as
    // does one that merely contains the text.
    return game->ReadUntil([this, &line] { return game->Output().find(line) != std::string::npos; },
                           ChildProcess::Clock::now() + Guard);
}

void GameInTheWindow::Stop() {
    game->SendSignal(SIGTERM);
    const ExitStatus status = game->WaitForExit(ChildProcess::Clock::now() + Guard);
    EXPECT_TRUE(status.Exited && status.Code == 0) << Logs(*game);
    // An empty `game` tells the destructor that there is nothing left to stop.
    game.reset();
}

void GameInTheWindow::ClickAt(ScreenPoint point) {
    // The search blocks until a window with exactly this title exists, and %1 is the first one
    // found, so the point counts from that window's corner. The second --sync holds the click back
    // until the pointer has moved.
    ASSERT_EQ(display.XdoTool("search --sync --name '^korvo$' mousemove --sync --window %1 " + std::to_string(point.X) +
                              " " + std::to_string(point.Y) + " click 1"),
              0);
}

void GameInTheWindow::Press(const std::string& key) {
    ASSERT_EQ(display.XdoTool("search --sync --name '^korvo$' key --clearmodifiers " + key), 0);
}

void GameInTheWindow::Type(const std::string& text) {
    // Single quotes cannot stand inside the shell's single quotes; no test types one.
    ASSERT_EQ(text.find('\''), std::string::npos);
    // With 30 ms between keystrokes, ten characters take about 0.3 seconds.
    ASSERT_EQ(display.XdoTool("search --sync --name '^korvo$' type --clearmodifiers --delay 30 '" + text + "'"), 0);
}

std::string GameInTheWindow::WaitForScreen(std::string_view screen, const std::string& name) {
    const auto deadline = ChildProcess::Clock::now() + Guard;
    WindowPicture picture;
    std::string mismatches;
    for (;;) {
        picture = WindowPicture::Grab(display.Name(), "korvo");
        // A picture that is not Ok yields its error text, so a failed grab is retried like a wrong
        // screen.
        mismatches = Mismatches(picture, screen);
        if (mismatches.empty() || ChildProcess::Clock::now() >= deadline) break;
        // A short read between two looks; the loop ends on the state, not on time.
        game->ReadUntil([] { return false; },
                        std::min(deadline, ChildProcess::Clock::now() + std::chrono::milliseconds(50)));
    }
    // Written on success and on timeout alike, so it shows the very picture the result speaks of.
    picture.WritePng(pictures / (name + ".png"));
    return mismatches;
}

void GameInTheWindow::Pause(std::chrono::milliseconds time) {
    game->ReadUntil([] { return false; }, ChildProcess::Clock::now() + time);
}

}  // namespace App::Testing
