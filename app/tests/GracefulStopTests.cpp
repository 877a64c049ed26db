/*
 * Drives a whole GameProgram frame by frame on a stepped clock to show how a requested stop ends
 * it. The Step after RequestStop asks the wants-to-quit handler, which may refuse. A refused stop
 * then ends in one of three ways: the game quits again itself, the grace time runs out, or a
 * second stop arrives. A separate test loads content with a bad grace time and expects the load to
 * throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Time.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "app/GameContent.h"
#include "app/GameProgram.h"
#include "app/ProgramStopConfig.h"
#include "tests/SteppedProgramOptions.h"
#include "tests/TempDirectory.h"

namespace App {
namespace {

using Platform::Engine::Application;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr double FrameSeconds = 0.25;

// The program on a stepped clock, with a wants-to-quit handler that holds every quit
// while `holding` is set, as the game does while it writes its records.
class GracefulStopTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.emplace(Testing::SteppedProgramOptions({"korvo", "-batchmode"}, data.Path(), clock));
        // Read from the loaded content, so the test that waits it out follows the configured
        // value.
        grace = program->Content().ProgramStopConfig->StopGraceSeconds;
        hold = Application::OnWantsToQuit([this] {
            ++asked;
            return !holding;
        });
        quit = Application::OnQuitting([this] { ++quitting; });
    }

    void Step() { program->Engine().Step(FrameSeconds); }
    bool HasQuit() { return program->Engine().HasQuit(); }

    Platform::Testing::ScopedRecordingLogHandler console;
    Testing::TempDirectory data;
    Platform::Engine::SteppedClock clock;
    // Built in SetUp because its options need data and clock. Members are destroyed in reverse
    // order, so the program goes before the clock and folder it was given; keep it declared after
    // them.
    std::optional<GameProgram> program;
    double grace = 0;
    bool holding = true;
    int asked = 0;
    int quitting = 0;
    Platform::Engine::EventConnection hold;
    Platform::Engine::EventConnection quit;
};

TEST_F(GracefulStopTest, AStopIsAQuitTheGameMayHoldUntilItHasSavedAndAsksAgain) {
    program->RequestStop();
    Step();
    EXPECT_EQ(asked, 1) << "the stop asks the game like a quit from inside it";
    EXPECT_FALSE(HasQuit());
    // Ten frames are 2.5 seconds. A configured grace time shorter than that would end the program
    // here and fail the test.
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_FALSE(HasQuit()) << "held while the game still writes";
    EXPECT_EQ(asked, 1) << "asked once: the game asks again when it is done";

    holding = false;
    Application::Quit(Application::ExitCode());
    Step();
    EXPECT_TRUE(HasQuit());
    EXPECT_EQ(quitting, 1);
    EXPECT_EQ(Application::ExitCode(), 0);
    EXPECT_THAT(console.Messages(), Contains(HasSubstr("Stop requested: the program ends once its data is saved")));
}

// A game that never lets go still ends: once the grace time has run out, or at once on a
// second stop.
TEST_F(GracefulStopTest, AHeldStopEndsWhenTheGraceTimeRunsOut) {
    program->RequestStop();
    Step();
    // The loop below stops one frame short of the limit. With a stop at 1.0 and a grace of 5
    // seconds the limit is 6.0, and the last step taken brings the time to 5.75.
    const double stoppedAt = Platform::Engine::Time::RealtimeSinceStartupAsDouble();
    while (Platform::Engine::Time::RealtimeSinceStartupAsDouble() + FrameSeconds < stoppedAt + grace) Step();
    EXPECT_FALSE(HasQuit()) << "still within the grace time";
    // The first step reaches the limit and the second passes it, so the test holds whether the
    // limit counts when reached or only once exceeded.
    Step();
    Step();
    EXPECT_TRUE(HasQuit());
    EXPECT_EQ(quitting, 1);
    EXPECT_THAT(console.Messages(), Contains(HasSubstr("did not end within")));
}

TEST_F(GracefulStopTest, ASecondStopEndsAHeldStopAtTheEndOfThatFrame) {
    program->RequestStop();
    Step();
    Step();
    EXPECT_FALSE(HasQuit());
    program->RequestStop();
    Step();
    EXPECT_TRUE(HasQuit());
    EXPECT_EQ(quitting, 1);
    EXPECT_THAT(console.Messages(), Contains(HasSubstr("Stop requested again: the program ends now")));
}

// A grace time that is no number of seconds stops the start with the file's name.
TEST(ProgramStopConfigContent, AGraceTimeThatIsNoDurationIsAClearStartError) {
    for (const std::string value : {"-1", "\"8\""}) {
        SCOPED_TRACE(value);
        Testing::TempDirectory content;
        // The rest of the content is the real one, so the rewritten file is the only cause the
        // error can have.
        std::filesystem::copy(Platform::Testing::SourceRoot() / "content", content.Path(),
                              std::filesystem::copy_options::recursive);
        std::ofstream(content.Path() / "config" / "ProgramStopConfig.json")
            << "{\"StopGraceSeconds\": " << value << "}";
        try {
            GameContent::Load(content.Path());
            ADD_FAILURE() << "the content loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("ProgramStopConfig.json"));
        }
    }
}

}  // namespace
}  // namespace App
