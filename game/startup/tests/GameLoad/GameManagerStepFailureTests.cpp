/*
 * Makes one step of a load throw, or wait until a newer load replaces it, and checks what the
 * player or the server gets to see. Small factories build the exceptions, and others wrap them
 * into Arrange functions, so a table of cases can describe a failure before any program exists.
 * Each case then gets a fresh program, applies its arrangement before the first frame and runs the
 * load. The outcome is read from the published states and errors on a device, and from the log and
 * the number of loads on the server.
 */
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "base/utils/CodedException.h"
#include "game/startup/api/GameLoad/GameLoadErrorCodes.h"
#include "game/startup/api/testing/GameLoadProgram.h"

// A load step whose task fails (rather than answering with a failure) must still end in
// the error path: a player left on the loading screen has no reload, and a server that
// is never told has nothing to retry. Only the cancellation of the load's own token,
// when a newer load replaces it, ends a load without a word.
namespace Game::Startup::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The exception carries its own code, which the error path is expected to publish in place of the
// step's default.
std::exception_ptr Coded(const std::string& message, int code) {
    return std::make_exception_ptr(Base::Utils::CodedException(message, code));
}
std::exception_ptr Plain(const std::string& message) { return std::make_exception_ptr(std::runtime_error(message)); }
// A cancellation raised by the step itself while the load's token is untouched, so it has to count
// as a failure and not as a replaced load.
std::exception_ptr OwnCancellation() { return std::make_exception_ptr(Platform::Async::OperationCanceledException()); }

// Sets up one failing step on a program not yet stepped.
using Arrange = std::function<void(GameLoadProgram&)>;

// The exception pointer is captured by value, so the arrangement can be stored in a table and
// applied long after this call has returned; copies refer to the same exception.
Arrange StudentDataThrows(std::exception_ptr failure) {
    return [failure](GameLoadProgram& program) { program.StudentData->Throw = failure; };
}
Arrange JoinThrows(std::exception_ptr failure) {
    return [failure](GameLoadProgram& program) { program.JoinWorld->Throw = failure; };
}
// With 0 frames the handler fails at once; with 2 it fails after waiting, which takes the failure
// through a resumed task instead of the first call.
Arrange PreparationThrows(std::exception_ptr failure, int frames) {
    return [failure, frames](GameLoadProgram& program) {
        // Created when the arrangement runs, not when it is built, so no two programs share a
        // handler.
        auto handler = std::make_shared<FakePrepareHandler>();
        handler->Throw = failure;
        handler->Frames = frames;
        program.Fanout->RegisterHandler(handler);  // the fan-out keeps it
    };
}

// Students whose load reached GameReady, in order of publication and with repeats kept, so a
// comparison with a single id also proves that there was a single GameReady.
std::vector<std::string> ReadyStudents(const GameLoadProgram& program) {
    std::vector<std::string> ready;
    for (const Published& published : program.PublishedStates()) {
        if (published.State == GameState::GameReady) ready.push_back(published.StudentId);
    }
    return ready;
}

TEST(GameManagerStepFailureTest, ThrowingStepReachesTheErrorStateWithItsCode) {
    struct Case {
        const char* Name;
        Arrange Setup;
        bool Prepared;  // the failure comes after the preparation
        int Code;
        std::string Message;  // empty: the student-data table text
    };
    // The two platform data steps report differently. Student data always shows the table text,
    // and takes the code from a coded error or else 1001. The join shows the exception's own
    // message, with the code 0 when the exception has none. A failed preparation follows the same
    // pattern as the join: "Profile service down" with 4200 arrives unchanged.
    const std::vector<Case> cases{
        {"student data, plain error: the step's code", StudentDataThrows(Plain("socket closed")), true, 1001, ""},
        {"student data, coded error: the error's code", StudentDataThrows(Coded("quota exceeded", 5005)), true, 5005,
         ""},
        {"student data, its own cancellation", StudentDataThrows(OwnCancellation()), true, 1001, ""},
        {"join, coded error", JoinThrows(Coded("The relay refused the session", 3010)), true, 3010,
         "The relay refused the session"},
        {"join, plain error carries no code", JoinThrows(Plain("The relay is down")), true, 0, "The relay is down"},
        {"join, its own cancellation", JoinThrows(std::make_exception_ptr(Platform::Async::TaskCanceledException())),
         true, 0, "A task was canceled."},
        {"preparation, its own cancellation at once", PreparationThrows(OwnCancellation(), 0), false, 0,
         "The operation was canceled."},
        {"preparation, its own cancellation later", PreparationThrows(OwnCancellation(), 2), false, 0,
         "The operation was canceled."},
        {"preparation, coded error later", PreparationThrows(Coded("Profile service down", 4200), 2), false, 4200,
         "Profile service down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameLoadProgram program;
        c.Setup(program);
        // Four frames leave room for the preparations that fail only after waiting two.
        program.StepFrames(4);

        if (c.Prepared) {
            EXPECT_THAT(program.States(),
                        ElementsAre(GameState::UpdateCheck, GameState::Authentication, GameState::PreparingLoad,
                                    GameState::LoadingPlatformData, GameState::Error));
        } else {
            EXPECT_THAT(program.States(), ElementsAre(GameState::UpdateCheck, GameState::Authentication,
                                                      GameState::PreparingLoad, GameState::Error));
            // A load that fails in the preparation stops there: LoadingPlatformData is not
            // announced and the student data is not requested.
            EXPECT_THAT(program.StudentData->StudentIds, IsEmpty());
        }
        // Must hold before the element is read below; it also shows that one failing step yields
        // one error, not two.
        ASSERT_EQ(program.Errors().size(), 1u);
        EXPECT_EQ(program.Errors()[0].Code, c.Code);
        EXPECT_EQ(
            program.Errors()[0].Message,
            c.Message.empty() ? program.Texts->FailedToLoadStudentPlatformDataErrorMessage.GetValue() : c.Message);
        // The load deals with the exception itself, so nothing escapes to the entry point that
        // started it.
        EXPECT_THAT(program.EntryPointFailures, IsEmpty());
    }
}

TEST(GameManagerStepFailureTest, StudentDataStepThatThrowsLogsTheFailureAndItsCode) {
    GameLoadProgram program;
    program.StudentData->Throw = Coded("quota exceeded", 5005);
    program.StepFrames();

    // The exception's text goes to the log because the published error shows the table text
    // instead, and "quota exceeded" would otherwise be lost.
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Exception, "quota exceeded"), 1u);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "Failed to load student data 5005"), 1u);
}

TEST(GameManagerStepFailureTest, ThrowingStepSchedulesExactlyOneRetryOnTheServer) {
    struct Case {
        const char* Name;
        // Several arrangements may apply to one program; "both throw" uses two to make the steps
        // of a single load fail together.
        std::vector<Arrange> Setup;
    };
    const std::vector<Case> cases{
        {"student data throws", {StudentDataThrows(Plain("socket closed"))}},
        {"join throws", {JoinThrows(Coded("The relay refused the session", 3010))}},
        {"both throw", {StudentDataThrows(Plain("socket closed")), JoinThrows(Plain("The relay is down"))}},
        {"preparation's own cancellation", {PreparationThrows(OwnCancellation(), 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameLoadProgram program({.Server = true, .BlockedStudentIds = {}});
        for (const Arrange& setup : c.Setup) setup(program);
        program.StepFrames();
        // PreparingLoad is published once per load, so its count serves as the number of loads,
        // including those that fail before the student data step.
        ASSERT_EQ(program.CountOf(GameState::PreparingLoad), 1);
        // A lower bound is enough here: the number of retries is pinned by the load counts below,
        // not by how often this line is logged.
        EXPECT_GE(program.Log.Count(Platform::Log::LogType::Log, "Attempting to reload the game on server"), 1u);

        program.Advance(0.75);  // the first retry waits the initial second
        EXPECT_EQ(program.CountOf(GameState::PreparingLoad), 1);
        program.StepFrames();
        EXPECT_EQ(program.CountOf(GameState::PreparingLoad), 2);
        // With two failing steps, a retry scheduled by each would push this count, or the number
        // of loads, above one.
        EXPECT_EQ(program.Manager->StartAttemptCount(), 1);

        // The retry failed the same way; the next one is two seconds away, and only one.
        program.Advance(1.75);
        EXPECT_EQ(program.Manager->StartAttemptCount(), 1);
        // Completes the two seconds. Counted from the first failure, the loads start at 0, 1 and 3
        // s.
        program.StepFrames();
        EXPECT_EQ(program.Manager->StartAttemptCount(), 2);
        EXPECT_EQ(program.CountOf(GameState::PreparingLoad), 3);
        EXPECT_THAT(program.States(), Not(Contains(GameState::Error)));
    }
}

TEST(GameManagerStepFailureTest, SupersededLoadEndsQuietlyWhereverItWaits) {
    struct Case {
        const char* Name;
        Arrange Setup;
    };
    // Each step is made to wait three frames and to heed the load's token, so the replacing load
    // finds the first one still inside it.
    const std::vector<Case> cases{
        {"in the preparation",
         [](GameLoadProgram& program) {
             auto handler = std::make_shared<FakePrepareHandler>();
             handler->Frames = 3;
             handler->ObservesCancellation = true;
             program.Fanout->RegisterHandler(handler);
         }},
        {"in the student data",
         [](GameLoadProgram& program) {
             program.StudentData->Frames = 3;
             program.StudentData->ObservesCancellation = true;
         }},
        {"in the join",
         [](GameLoadProgram& program) {
             program.JoinWorld->Frames = 3;
             program.JoinWorld->ObservesCancellation = true;
         }},
    };
    for (const bool server : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (server ? " on the server" : " on a device"));
            GameLoadProgram program({.Server = server, .BlockedStudentIds = {}});
            c.Setup(program);
            program.StepFrames();  // the first load waits in its step
            ASSERT_EQ(program.CountOf(GameState::PreparingLoad), 1);

            // Replaces the running load and so cancels its token. The arrangement stays in force,
            // so the second load goes through the same wait, but nobody cancels that one.
            program.Manager->ReloadGameForStudentAsync(Game::Startup::GameLoadingContext("student-2", "", false))
                .Forget();
            // Long enough for the second load to finish and for a wrongly scheduled one-second
            // retry to show itself.
            program.Advance(10);

            EXPECT_THAT(program.Errors(), IsEmpty());
            // The replacing load starts at the preparation; the sign-in is not repeated.
            EXPECT_EQ(program.CountOf(GameState::Authentication), 1);
            EXPECT_THAT(ReadyStudents(program), ElementsAre("student-2"));
            EXPECT_EQ(program.CountOf(GameState::PreparingLoad), 2);  // no retry of the superseded load
            EXPECT_EQ(program.Manager->StartAttemptCount(), 0);
            EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "Attempting to reload the game on server"), 0u);
        }
    }
}

}  // namespace
}  // namespace Game::Startup::Testing
