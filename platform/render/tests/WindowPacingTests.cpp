/*
 * Measures how the windowed loop paces real frames by reading how far the stepped engine's clock
 * moves while they run. Each test opens its own loop through Reopen, then compares frames run,
 * frames drawn or seconds slept for capped, uncapped and hidden windows. Frames run and frames
 * drawn are counted apart, because a hidden window goes on running frames without drawing them.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Time.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

// In seconds; it only has to absorb the rounding of many summed frame intervals, such as sixty of
// 1/60.
constexpr double Slack = 1e-9;

// The real windowed frame (events, engine, draw, swap) with vertical sync off, so the
// swap returns at once; the stepped engine's pacer moves its clock on by what it sleeps,
// and nothing else moves it, so the clock's advance is the sleep.
class WindowPacing : public RenderScene {
protected:
    double SleptOver(int frames) {
        const double before = Stepped().Clock().Now();
        for (int i = 0; i < frames; ++i) EXPECT_TRUE(loop->Frame(Stepped().Get()));
        return Stepped().Clock().Now() - before;
    }

    // A new loop on a new window of the fixture's size, with the pacing options given.
    void Reopen(bool uncapped, int runFrames = 0) {
        // The old loop is let go before the next one opens, so the two do not overlap.
        loop.reset();
        WindowedLoopOptions options;
        options.Window.Width = Width;
        options.Window.Height = Height;
        options.Window.Vsync = false;
        options.Window.Resizable = false;
        options.RegularFont = std::string(KORVO_FONT_DIR) + "/DejaVuSans.ttf";
        options.BoldFont = std::string(KORVO_FONT_DIR) + "/DejaVuSans-Bold.ttf";
        options.Uncapped = uncapped;
        options.Frames = runFrames;
        auto opened = WindowedLoop::Open(&input, options);
        ASSERT_TRUE(opened.loop) << opened.error;
        loop = std::move(opened.loop);
    }
};

struct WindowRateCase {
    const char* name;
    bool uncapped;
    double targetFrameRate;
    int frames;
    // Total seconds over all the frames, not per frame: 30 frames at 30 per second give 1.0.
    double expectedSleep;
};

TEST_F(WindowPacing, TheWindowKeepsTheTargetRateBySleepingWhenTheSwapDoesNotBlock) {
    KORVO_REQUIRE_WINDOW();
    const std::vector<WindowRateCase> cases = {
        {"the default 60", false, 60, 60, 1.0},
        {"a phone's 30", false, 30, 30, 1.0},
        {"target 0 runs uncapped", false, 0, 60, 0.0},
        {"the uncapped option overrides the target", true, 60, 60, 0.0},
    };
    for (const WindowRateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen(c.uncapped);
        Engine::Application::SetTargetFrameRate(c.targetFrameRate);
        (void)SleptOver(1);  // the new loop's first frame: the schedule starts here
        // Taken after the warm-up frame, so the difference below covers the measured frames alone.
        const long long drawn = loop->FramesDrawn();
        EXPECT_NEAR(SleptOver(c.frames), c.expectedSleep, Slack);
        EXPECT_EQ(loop->FramesDrawn() - drawn, c.frames);
    }
}

TEST_F(WindowPacing, AHiddenWindowDrawsNothingAtTheLowRateAndAShownOneDrawsAtTheTargetAgain) {
    KORVO_REQUIRE_WINDOW();
    for (const bool uncapped : {false, true}) {
        SCOPED_TRACE(uncapped ? "uncapped" : "capped at 60");
        Reopen(uncapped);
        (void)SleptOver(1);
        SDL_HideWindow(loop->GetWindow().Handle());
        ASSERT_FALSE(loop->GetWindow().IsVisible());
        const long long drawn = loop->FramesDrawn();
        const long long frames = Engine::Time::FrameCount();
        // The same sum is expected in both passes: the uncapped option does not lift the hidden
        // rate.
        EXPECT_NEAR(SleptOver(10), 10 / WindowedLoopOptions().HiddenFrameRate, Slack);
        EXPECT_EQ(loop->FramesDrawn(), drawn) << "nothing is drawn while hidden";
        EXPECT_EQ(Engine::Time::FrameCount() - frames, 10) << "the game goes on";

        SDL_ShowWindow(loop->GetWindow().Handle());
        ASSERT_TRUE(loop->GetWindow().IsVisible());
        EXPECT_NEAR(SleptOver(60), uncapped ? 0.0 : 1.0, Slack);
        // The count still dates from before the window was hidden, so exactly 60 means the ten
        // hidden frames added none.
        EXPECT_EQ(loop->FramesDrawn() - drawn, 60);
    }
}

TEST_F(WindowPacing, ARunOfSetFramesEndsEvenWhileTheWindowIsHidden) {
    KORVO_REQUIRE_WINDOW();
    constexpr int RunFrames = 5;
    Reopen(false, RunFrames);
    // Hidden before the first frame runs, which is why the drawn count can be zero at the end.
    SDL_HideWindow(loop->GetWindow().Handle());
    ASSERT_FALSE(loop->GetWindow().IsVisible());
    // The bound of 4 * 5 = 20 turns a run that does not end into a wrong count instead of a hang.
    int frames = 0;
    while (frames < 4 * RunFrames && loop->Frame(Stepped().Get())) ++frames;
    EXPECT_EQ(frames, RunFrames) << "the run ends after its frames, drawn or not";
    EXPECT_EQ(loop->FramesDrawn(), 0);
}

}  // namespace
}  // namespace Platform::Render::Testing
