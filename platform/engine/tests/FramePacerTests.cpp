/*
 * Checks frame pacing without any real waiting: the sleeper used here moves a stepped clock
 * forward, so time slept can be compared with plain numbers. Two tests walk tables, one for the
 * sleep a given rate and load leave over, the other for the rate an engine starts with. The rest
 * cover recovery after a stall and a whole Run() loop. A pacer and its sleeper have to share one
 * clock, because a sleep shows up to the pacer just as a later clock reading.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Engine/FrameSleeper.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

// Moves the stepped clock on by each sleep and notes it.
class NotingSleeper final : public IFrameSleeper {
public:
    explicit NotingSleeper(SteppedClock& clock) : _clock(clock) {}
    // Advancing the clock is what makes a sleep take time; without it the clock would stand still
    // between frames and the elapsed time checked in the table test would come out short.
    void Sleep(double seconds) override {
        sleeps.push_back(seconds);
        _clock.Advance(seconds);
    }
    double Total() const { return std::accumulate(sleeps.begin(), sleeps.end(), 0.0); }

    std::vector<double> sleeps;

private:
    // Held by reference, so the clock must outlive the sleeper; the tests declare the clock first.
    SteppedClock& _clock;
};

// Absorbs rounding: sixty additions of 1.0 / 60 need not come to exactly 1.
constexpr double Slack = 1e-9;

struct PacingCase {
    const char* name;
    double framesPerSecond;
    // What the frame's own work and its swap take on the clock (a swap that waits for
    // the display's refresh takes the frame's time).
    double frameSeconds;
    int frames;
    // Summed over the whole run, in seconds: 60 frames at 60 a second with 1/120 of work leave 60
    // * 1/120 = 0.5.
    double expectedSleep;
};

TEST(FramePacer, SleepsOutWhatTheFrameAndItsSwapLeaveOfTheFramesTime) {
    const std::vector<PacingCase> cases = {
        {"the swap does not block: a second of sleep for 60 frames", 60, 0.0, 60, 1.0},
        {"the swap blocks for the refresh: no sleep", 60, 1.0 / 60, 60, 0.0},
        {"half the frame is work", 60, 1.0 / 120, 60, 0.5},
        {"a phone's rate", 30, 0.0, 30, 1.0},
        {"frames longer than the budget: no sleep", 60, 0.05, 10, 0.0},
        {"uncapped", 0, 0.0, 60, 0.0},
        {"a negative rate is uncapped too", -1, 0.0, 60, 0.0},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        SteppedClock clock;
        NotingSleeper sleeper(clock);
        FramePacer pacer(clock, sleeper);
        for (int frame = 0; frame < c.frames; ++frame) {
            clock.Advance(c.frameSeconds);
            pacer.EndFrame(c.framesPerSecond);
        }
        EXPECT_NEAR(sleeper.Total(), c.expectedSleep, Slack);
        // Work and sleep together must account for the clock: the half-work case ends at 0.5 + 0.5
        // = 1.0, the overlong frames at 10 * 0.05 = 0.5 with no sleep added.
        EXPECT_NEAR(clock.Now(), c.frames * c.frameSeconds + c.expectedSleep, Slack);
    }
}

TEST(FramePacer, ASlowFrameRestartsTheScheduleInsteadOfBeingCaughtUpByABurst) {
    SteppedClock clock;
    NotingSleeper sleeper(clock);
    FramePacer pacer(clock, sleeper);
    const double frame = 1.0 / 60;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(pacer.EndFrame(60), frame, Slack);
    clock.Advance(0.25);  // a stall: fifteen frames' time
    EXPECT_EQ(pacer.EndFrame(60), 0.0);
    // A schedule still counted from before the stall would be some fourteen frames behind here,
    // and these calls would return 0 until it had caught up.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(pacer.EndFrame(60), frame, Slack) << "frame " << i << " after the stall";

    // A rate changed between frames holds from the next one.
    EXPECT_NEAR(pacer.EndFrame(10), 0.1, Slack);
    EXPECT_NEAR(pacer.EndFrame(10), 0.1, Slack);
    EXPECT_EQ(pacer.EndFrame(0), 0.0);
    EXPECT_NEAR(pacer.EndFrame(60), frame, Slack) << "after uncapped frames the schedule starts from now";
}

struct StartingRateCase {
    RuntimePlatform platform;
    // Empty leaves the rate to the platform; 0 is a real setting, uncapped, and must not be
    // mistaken for unset.
    std::optional<double> configured;
    double expected;
};

TEST(FramePacer, TheTargetRateIsTheConfiguredOneOrThePlatformsBudget) {
    const std::vector<StartingRateCase> cases = {
        {RuntimePlatform::LinuxPlayer, std::nullopt, 60},
        {RuntimePlatform::WindowsPlayer, std::nullopt, 60},
        {RuntimePlatform::LinuxServer, std::nullopt, 60},
        {RuntimePlatform::Android, std::nullopt, 30},
        {RuntimePlatform::IPhonePlayer, std::nullopt, 30},
        {RuntimePlatform::Android, 45.0, 45},
        {RuntimePlatform::LinuxPlayer, 0.0, 0},
    };
    for (const StartingRateCase& c : cases) {
        SCOPED_TRACE(ToString(c.platform));
        EngineOptions options;
        options.Platform = c.platform;
        options.TargetFrameRate = c.configured;
        // Application is static and reports the rate of the engine built here, so each case makes
        // its own, gone again before the next one is made.
        Testing::SteppedEngine engine(options);
        EXPECT_EQ(Application::TargetFrameRate(), c.expected);
    }
}

// Run() on a stepped clock: the pacer moves the clock on instead of sleeping, so game
// time advances by one frame's time per frame.
TEST(FramePacer, RunKeepsTheTargetRateOnTheSteppedClock) {
    struct QuitAfter : Component {
        int updates = 0;
        double timeAtQuit = -1;
        void Update() override {
            // The first update runs at time 0 and each later one 1/60 further on, so the 61st sees
            // 60 / 60 = 1.0 second.
            if (++updates < 61) return;
            timeAtQuit = Time::UnscaledTimeAsDouble();
            Application::Quit(3);
        }
    };
    Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("Scenes/Run.scene", [](Scene&) {});
    auto* quitter =
        engine.Get().Scenes().LoadScene("Scenes/Run.scene").CreateGameObject("quitter").AddComponent<QuitAfter>();
    // Run() hands back the code given to Quit and leaves the scene loaded, so quitter can still be
    // read afterwards.
    EXPECT_EQ(engine.Get().Run(), 3);
    EXPECT_NEAR(quitter->timeAtQuit, 1.0, Slack) << "60 frames at 60 a second before the one that quit";
    EXPECT_NEAR(engine.Clock().Now(), 1.0, Slack) << "no sleep after the last frame";
}

}  // namespace
}  // namespace Platform::Engine
