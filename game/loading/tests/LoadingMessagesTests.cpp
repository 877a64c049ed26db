/*
 * Checks the timing and the endings of the displayer that shows loading texts as toasts one after
 * another. The fixture steps the engine in tenths of a second and notes when each Info toast
 * reaches the recording notifications. The tests follow a full run, a stopped run, a cancelled run
 * and a run without texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/loading/api/LoadingAestheticMessagesDisplayer.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Loading::Testing {
namespace {

class LoadingMessages : public ::testing::Test {
protected:
    // Steps 0.1 s frames, noting (to the frame) when each toast appeared.
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 7.5 s gives 75 frames even if the product
        // falls just short.
        const int frames = static_cast<int>(seconds * 10.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            program.engine.Step(0.1);
            ++tenths;
            // A loop and not a single check, so several toasts in one frame each get a time.
            while (seen < notifications->OfType(Game::UI::NotificationType::Info).size()) {
                times.push_back(tenths / 10.0);
                ++seen;
            }
        }
    }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    // Declared after notifications, which its initialiser reads.
    LoadingAestheticMessagesDisplayer displayer{notifications};
    std::vector<double> times;
    std::size_t seen = 0;
    int tenths = 0;
};

TEST_F(LoadingMessages, FourTextsAt0246SecondsThenDoneAt8) {
    Platform::Async::Task<void> run = displayer.StartAsync({"common core", "mastery", "tests", "optimizing"}, {});
    ASSERT_EQ(notifications->OfType(Game::UI::NotificationType::Info).size(), 1u);
    // The first toast appears inside StartAsync, before any frame, so it is entered by hand and
    // RunFor counts from the second.
    times.push_back(0.0);
    seen = 1;
    EXPECT_EQ(notifications->OfType(Game::UI::NotificationType::Info)[0].Lifetime, 2.0f);
    // The toasts come at 0, 2, 4 and 6 s and the last wait lasts until 8 s, so at 7.5 s all four
    // are out but the run is not done.
    RunFor(7.5);
    ASSERT_EQ(times.size(), 4u);
    // The tolerance is one 0.1 s frame plus a little for rounding.
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 2.0 * static_cast<double>(i), 0.11) << i;
    EXPECT_FALSE(displayer.IsDone());
    RunFor(1.0);
    EXPECT_TRUE(displayer.IsDone());
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(LoadingMessages, StopEndsAfterTheCurrentWaitAndCancellingEndsCancelled) {
    Platform::Async::Task<void> stopped = displayer.StartAsync({"a", "b", "c"}, {});
    // Stop comes during the first two-second wait, so the run ends after it and "b" is not shown.
    displayer.Stop();
    RunFor(2.5);
    EXPECT_TRUE(stopped.IsCompleted());
    EXPECT_TRUE(displayer.IsDone());
    EXPECT_EQ(notifications->OfType(Game::UI::NotificationType::Info).size(), 1u);

    Platform::Async::CancellationTokenSource load;
    Platform::Async::Task<void> cancelled = displayer.StartAsync({"a", "b"}, load.Token());
    load.Cancel();
    // One second is shorter than the wait, so the cancelled task did not sit it out. IsDone was
    // true after the stopped run and is false here, so the new start reset it.
    RunFor(1.0);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(displayer.IsDone());

    Platform::Async::Task<void> none = displayer.StartAsync({}, {});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(displayer.IsDone()) << "no texts leave IsDone as it was";
}

}  // namespace
}  // namespace Game::Loading::Testing
