/*
 * Runs a whole game load inside GameLoadProgram, frame by frame, and compares the published
 * states, errors, log lines and calls to its fakes. A good run goes from UpdateCheck through
 * Authentication, PreparingLoad and LoadingPlatformData to GameReady; failures branch off to
 * Error, or back to Authentication when the sign-in is gone. The fakes are set up before the
 * frames in which they should act, and their Frames values keep a step open so that another event
 * can fall into it. States pile up until ClearStates, which the reload tests call after the first
 * load so that just the reload is compared.
 */
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utils/CodedException.h"
#include "game/startup/api/GameLoad/GameLoadErrorCodes.h"
#include "game/startup/api/Settings/GameSetting.h"
#include "game/startup/api/testing/GameLoadProgram.h"

namespace Game::Startup::Testing {
namespace {

using Game::Auth::GameAuthState;
using Game::Startup::GameLoadPrepareRequestInput;
using Game::Startup::GameLoadPrepareRequestOutput;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One answer of the game-load preparation, as a service that joined the fan-out gives it.
class FixedPrepareAnswer final
    : public Platform::Bus::IAsyncRequestHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput> {
public:
    // An empty optional makes the handler fail with code 4100 instead of answering.
    explicit FixedPrepareAnswer(std::optional<GameLoadPrepareRequestOutput> answer) : _answer(std::move(answer)) {}
    int Calls = 0;

    Platform::Async::Task<GameLoadPrepareRequestOutput> InvokeAsync(GameLoadPrepareRequestInput,
                                                                    Platform::Async::CancellationToken) override {
        // Counted before the branch, so a failing call shows up in Calls too.
        ++Calls;
        if (!_answer) {
            // The failure travels inside the returned task; nothing is thrown out of the call
            // itself.
            return Platform::Async::FromException<GameLoadPrepareRequestOutput>(
                std::make_exception_ptr(Base::Utils::CodedException("The profile service crashed", 4100)));
        }
        return Platform::Async::FromResult(*_answer);
    }

private:
    std::optional<GameLoadPrepareRequestOutput> _answer;
};

// Wraps the error as an exception_ptr, the form in which both the preparation answers and the fake
// join take a failure. Its message and code are what the tests expect to find in the published
// error.
std::exception_ptr Coded(const std::string& message, int code) {
    return std::make_exception_ptr(Base::Utils::CodedException(message, code));
}

TEST(GameManagerLoadTest, NormalRunReachesGameReadyForTheSignedInStudent) {
    GameLoadProgram program;
    program.StepFrames();

    EXPECT_THAT(program.States(),
                ElementsAre(GameState::UpdateCheck, GameState::Authentication, GameState::PreparingLoad,
                            GameState::LoadingPlatformData, GameState::GameReady));
    // Indexes follow the order checked above: 2 is PreparingLoad, 3 LoadingPlatformData and 4
    // GameReady, the states from which the student is known.
    const auto& published = program.PublishedStates();
    EXPECT_EQ(published[2].StudentId, "student-1");
    EXPECT_EQ(published[3].StudentId, "student-1");
    EXPECT_EQ(published[4].StudentId, "student-1");
    EXPECT_EQ(program.State->GameState(), GameState::GameReady);
    EXPECT_EQ(program.Auth->StartCalls, 1);
    EXPECT_THAT(program.StudentData->StudentIds, ElementsAre("student-1"));
    // Fatal on a wrong size, because the lines below read element 0.
    ASSERT_EQ(program.JoinWorld->Contexts.size(), 1u);
    EXPECT_EQ(program.JoinWorld->Contexts[0], Game::Startup::GameLoadingContext("student-1", "", false));
    // The join must get the same context that the service stores, not one built separately.
    EXPECT_EQ(program.LoadingContext->GameLoadingContext(), program.JoinWorld->Contexts[0]);
    EXPECT_THAT(program.EntryPointFailures, IsEmpty());
}

TEST(GameManagerLoadTest, GameReadyWaitsForBothStepsOfThePlatformData) {
    GameLoadProgram program;
    // The steps take 2 and 6 frames. After 4 frames the student data is done but the join is not,
    // so the state stays; the 2 further frames complete the join. GameReady must then be published
    // once, not once per finished step.
    program.StudentData->Frames = 2;
    program.JoinWorld->Frames = 6;
    program.StepFrames(4);
    EXPECT_EQ(program.State->GameState(), GameState::LoadingPlatformData);
    program.StepFrames(2);
    EXPECT_EQ(program.State->GameState(), GameState::GameReady);
    EXPECT_EQ(program.CountOf(GameState::GameReady), 1);
}

TEST(GameManagerLoadTest, NewerVersionStopsAtTheUpdateCheckWithoutSigningIn) {
    GameLoadProgram program;
    // A newer version is a successful answer, not an error, so the run ends quietly: no Error
    // state follows UpdateCheck.
    program.UpdateService->Answer =
        FakeAppUpdateService::Response::FromResult(Game::Startup::UpdateCheckResult::NewerVersionAvailable);
    program.StepFrames(3);
    EXPECT_THAT(program.States(), ElementsAre(GameState::UpdateCheck));
    EXPECT_EQ(program.Auth->StartCalls, 0);
}

TEST(GameManagerLoadTest, MissingStudentIdGivesError1002WithoutPreparing) {
    // An absent id and one made of spaces must be treated alike; a plain test for an empty string
    // would let the second through.
    for (const std::optional<std::string>& studentId :
         {std::optional<std::string>(), std::optional<std::string>("   ")}) {
        SCOPED_TRACE(studentId.value_or("(none)"));
        GameLoadProgram program;
        program.MainService->User->StudentId = studentId;
        program.StepFrames();

        // The id is checked after the sign-in and before PreparingLoad, so Authentication still
        // appears in the list.
        EXPECT_THAT(program.States(), ElementsAre(GameState::UpdateCheck, GameState::Authentication, GameState::Error));
        EXPECT_EQ(program.Errors()[0].Code, GameLoadErrorCodes::MissingStudentId);
        EXPECT_EQ(program.Errors()[0].Message, program.Texts->StudentIdNotFoundErrorMessage.GetValue());
        EXPECT_THAT(program.StudentData->StudentIds, IsEmpty());
        EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "Attempting to load missing student id."), 1);
    }
}

TEST(GameManagerLoadTest, BlockedStudentGivesError1004BeforeAnyStudentCall) {
    GameLoadProgram program({.BlockedStudentIds = {"student-1"}});
    // A default answer counts as success and would let the load go on, so a call to it would leave
    // no trace in the states. The Calls counter is what shows that the block is checked before the
    // preparation fan-out.
    auto preparation = std::make_shared<FixedPrepareAnswer>(GameLoadPrepareRequestOutput());
    program.Fanout->RegisterHandler(preparation);
    program.StepFrames(2);

    EXPECT_THAT(program.States(), ElementsAre(GameState::UpdateCheck, GameState::Authentication, GameState::Error));
    EXPECT_EQ(program.Errors()[0].Code, GameLoadErrorCodes::BlockedStudent);
    EXPECT_EQ(program.Errors()[0].Message, program.Texts->AppUserBlockedPopupContent.GetValue());
    EXPECT_EQ(preparation->Calls, 0);
    EXPECT_THAT(program.StudentData->StudentIds, IsEmpty());
    EXPECT_THAT(program.JoinWorld->Contexts, IsEmpty());
}

TEST(GameManagerLoadTest, FailedUpdateCheckShowsItsOwnTextAsError1008BeforeSignIn) {
    GameLoadProgram program;
    program.UpdateService->Answer = FakeAppUpdateService::Response::FromError("The store could not be reached");
    program.StepFrames(2);

    EXPECT_THAT(program.States(), ElementsAre(GameState::UpdateCheck, GameState::Error));
    EXPECT_EQ(program.Errors()[0].Code, GameLoadErrorCodes::UpdateCheckFailed);
    // The service's text reaches the player unchanged, unlike a student data failure, whose text
    // is replaced by one from the table.
    EXPECT_EQ(program.Errors()[0].Message, "The store could not be reached");
    // None shows that the sign-in was not even begun, which the missing Authentication state alone
    // would not prove.
    EXPECT_EQ(program.Auth->GameAuthState(), GameAuthState::None);
    EXPECT_EQ(program.Auth->StartCalls, 0);
}

TEST(GameManagerLoadTest, FailedStudentDataGivesError1001WithTheTableText) {
    GameLoadProgram program;
    program.StudentData->Succeed = false;
    program.StepFrames();

    EXPECT_THAT(program.States(),
                ElementsAre(GameState::UpdateCheck, GameState::Authentication, GameState::PreparingLoad,
                            GameState::LoadingPlatformData, GameState::Error));
    EXPECT_EQ(program.Errors()[0].Code, GameLoadErrorCodes::StudentDataFailed);
    // The loader's own error text is not shown.
    EXPECT_EQ(program.Errors()[0].Message, program.Texts->FailedToLoadStudentPlatformDataErrorMessage.GetValue());
}

TEST(GameManagerLoadTest, FailedStudentDataAfterTheSignInWasLostSendsBackToSignIn) {
    GameLoadProgram program;
    program.StudentData->Succeed = false;
    // Two frames keep the student data step open long enough for the sign-in state to change
    // before the failure is reported.
    program.StudentData->Frames = 2;
    // The state changed, its announcement has not arrived yet: the load runs on.
    program.StudentData->Meanwhile = [&program] { program.Auth->SetStateSilently(GameAuthState::SignedOut); };
    program.StepFrames(4);

    // The last state is Authentication rather than Error: the sign-in state is looked at again
    // when the load fails, and a lost sign-in takes precedence. Code 1001 then goes to the log
    // instead of the screen.
    EXPECT_THAT(program.States(),
                ElementsAre(GameState::UpdateCheck, GameState::Authentication, GameState::PreparingLoad,
                            GameState::LoadingPlatformData, GameState::Authentication));
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "Failed to load student data 1001"), 1);
}

TEST(GameManagerLoadTest, SignInLostDuringTheLoadCancelsItSilently) {
    GameLoadProgram program;
    program.StudentData->Frames = 3;
    program.StepFrames();
    // Here the change is announced, so the running load is cancelled at once instead of being
    // found out when it fails.
    program.Auth->Announce(GameAuthState::SignedOut);
    // Five frames are more than the three the student data needs. A load that was still running
    // would reach GameReady in that time and spoil the list below.
    program.StepFrames(5);

    EXPECT_THAT(program.States(),
                ElementsAre(GameState::UpdateCheck, GameState::Authentication, GameState::PreparingLoad,
                            GameState::LoadingPlatformData, GameState::Authentication));
}

TEST(GameManagerLoadTest, FailedJoinShowsTheExceptionAndItsCode) {
    GameLoadProgram program;
    program.JoinWorld->Failure = Coded("The game server is full", 3003);
    program.JoinWorld->AbortIfFailed = false;  // a failed join stops the load whatever it says
    program.StepFrames();

    ASSERT_EQ(program.Errors().size(), 1u);
    EXPECT_EQ(program.Errors()[0].Code, 3003);
    EXPECT_EQ(program.Errors()[0].Message, "The game server is full");
    // The student data step succeeds here, yet one failed step is enough to keep GameReady away.
    EXPECT_EQ(program.CountOf(GameState::GameReady), 0);
}

TEST(GameManagerLoadTest, BothPlatformDataStepsFailingPublishBothErrorsInTheOrderTheyFail) {
    struct Case {
        const char* Name;
        int StudentDataFrames;
        int JoinFrames;
        std::vector<int> Codes;
    };
    // The step with 0 frames fails first and the one with 2 frames second, so swapping the frames
    // swaps the codes. The first failure must not hide or cancel the second.
    for (const Case& c : {Case{"student data first", 0, 2, {1001, 3003}}, Case{"join first", 2, 0, {3003, 1001}}}) {
        SCOPED_TRACE(c.Name);
        GameLoadProgram program;
        program.StudentData->Succeed = false;
        program.StudentData->Frames = c.StudentDataFrames;
        program.JoinWorld->Failure = Coded("The game server is full", 3003);
        program.JoinWorld->Frames = c.JoinFrames;
        // Four frames outlast the slower step, so both errors have been published when the codes
        // are collected.
        program.StepFrames(4);

        std::vector<int> codes;
        for (const Published& error : program.Errors()) codes.push_back(error.Code);
        EXPECT_EQ(codes, c.Codes);
        EXPECT_EQ(program.CountOf(GameState::GameReady), 0);
    }
}

TEST(GameManagerLoadTest, PreparationAnswersThatAbortStopTheLoadWithTheirCode) {
    struct Case {
        const char* Name;
        // One handler is registered per entry, in this order; an empty entry becomes the handler
        // that fails with 4100.
        std::vector<std::optional<GameLoadPrepareRequestOutput>> Answers;
        int ExpectedCode;  // 0: the load goes on
        std::string ExpectedMessage;
    };
    // The first argument of an answer says whether its failure aborts the load. In the third case
    // 4001 does not abort and is skipped, 4002 aborts and is published, and 4003 comes too late
    // although it aborts as well.
    const std::vector<Case> cases{
        {"all succeed", {GameLoadPrepareRequestOutput(), GameLoadPrepareRequestOutput()}, 0, ""},
        {"a failure that does not abort is passed over",
         {GameLoadPrepareRequestOutput(false, Coded("Profile incomplete", 4001))},
         0,
         ""},
        {"the first aborting failure wins",
         {GameLoadPrepareRequestOutput(false, Coded("Profile incomplete", 4001)),
          GameLoadPrepareRequestOutput(true, Coded("Profile required", 4002)),
          GameLoadPrepareRequestOutput(true, Coded("Later", 4003))},
         4002,
         "Profile required"},
        {"a handler that throws", {GameLoadPrepareRequestOutput(), std::nullopt}, 4100, "The profile service crashed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameLoadProgram program;
        std::vector<std::shared_ptr<FixedPrepareAnswer>> handlers;
        for (const auto& answer : c.Answers) {
            handlers.push_back(std::make_shared<FixedPrepareAnswer>(answer));
            program.Fanout->RegisterHandler(handlers.back());
        }
        program.StepFrames();

        // The whole fan-out is asked even when an earlier answer aborts: in the third case the
        // handler with 4003 is called too.
        for (const auto& handler : handlers) EXPECT_EQ(handler->Calls, 1);
        // A load that goes on publishes no error, so the checks below, which read Errors()[0],
        // must be skipped.
        if (c.ExpectedCode == 0) {
            EXPECT_EQ(program.State->GameState(), GameState::GameReady);
            continue;
        }
        EXPECT_THAT(program.States(), ElementsAre(GameState::UpdateCheck, GameState::Authentication,
                                                  GameState::PreparingLoad, GameState::Error));
        EXPECT_EQ(program.Errors()[0].Code, c.ExpectedCode);
        EXPECT_EQ(program.Errors()[0].Message, c.ExpectedMessage);
        // An aborted preparation ends the load before any platform data is requested.
        EXPECT_THAT(program.StudentData->StudentIds, IsEmpty());
    }
}

TEST(GameManagerLoadTest, FailedGameServicesShowError1011ToThePlayer) {
    GameLoadProgram program;
    // One failure is used up by the first start, so the restart further down can succeed.
    program.GameServices->FailuresLeft = 1;
    program.StepFrames(3);

    // Error is the first state of all: the game services come before the update check, which is
    // why the update service has no calls either.
    EXPECT_THAT(program.States(), ElementsAre(GameState::Error));
    EXPECT_EQ(program.Errors()[0].Code, GameLoadErrorCodes::GameServicesFailed);
    EXPECT_EQ(program.Errors()[0].Message, program.GameServices->FailureMessage);
    EXPECT_EQ(program.UpdateService->Calls, 0);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Error, "Failed to initialize game services"), 1);
    // Nothing retries by itself on a device: the player's reload is a total restart.
    program.Advance(120);
    EXPECT_EQ(program.GameServices->CallTimes.size(), 1u);

    // With true the run starts over from the beginning, including the game services that failed;
    // GameReady could not follow otherwise.
    Platform::Async::Task<void> retry = program.Manager->RetryFailedGameLoadAsync(true);
    program.StepFrames();
    EXPECT_TRUE(retry.IsCompletedSuccessfully());
    EXPECT_EQ(program.State->GameState(), GameState::GameReady);
}

TEST(GameManagerLoadTest, RetryBeforeAnyLoadDoesNothing) {
    GameLoadProgram program;
    program.Auth->SignInOnStart = false;  // the sign-in screens wait for the user
    program.StepFrames();
    ASSERT_THAT(program.States(), ElementsAre(GameState::UpdateCheck, GameState::Authentication));

    Platform::Async::Task<void> retry = program.Manager->RetryFailedGameLoadAsync(false);
    // Checked before any further frame: with no earlier load to repeat, the task is already
    // complete when it is returned.
    EXPECT_TRUE(retry.IsCompletedSuccessfully());
    program.StepFrames(3);
    EXPECT_THAT(program.States(), ElementsAre(GameState::UpdateCheck, GameState::Authentication));
    EXPECT_THAT(program.StudentData->StudentIds, IsEmpty());
    // The retry must not start a second sign-in while the first still waits for the user.
    EXPECT_EQ(program.Auth->StartCalls, 1);
}

TEST(GameManagerLoadTest, TotalRestartStartsAgainAtTheUpdateCheckAndCancelsTheEarlierOne) {
    GameLoadProgram program;
    program.StepFrames();
    program.ClearStates();
    // Two frames hold the first restart in its update check, so the second one overlaps it.
    program.UpdateService->Frames = 2;

    Platform::Async::Task<void> first = program.Manager->RetryFailedGameLoadAsync(true);
    Platform::Async::Task<void> second = program.Manager->RetryFailedGameLoadAsync(true);
    program.StepFrames(4);

    // Just completion is asked of the first restart, since it is cancelled; the second must also
    // succeed.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // The first restart stops after its update check; only the second signs in again.
    EXPECT_THAT(program.States(),
                ElementsAre(GameState::UpdateCheck, GameState::UpdateCheck, GameState::Authentication,
                            GameState::PreparingLoad, GameState::LoadingPlatformData, GameState::GameReady));
    // One start from the initial run and one from the second restart.
    EXPECT_EQ(program.Auth->StartCalls, 2);
}

TEST(GameManagerLoadTest, TestingModeChangeReloadsOnlyWhenAuthorised) {
    struct Case {
        Game::Startup::GameSetting Setting;
        bool Authorized;
        bool Reloads;
    };
    // Both conditions are needed: the right setting without authorisation does nothing, and
    // neither does another setting with it.
    for (const Case& c : {Case{Game::Startup::GameSetting::TestingMode, true, true},
                          Case{Game::Startup::GameSetting::TestingMode, false, false},
                          Case{Game::Startup::GameSetting::ForceShowFPS, true, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Setting)) + (c.Authorized ? " authorised" : " not authorised"));
        GameLoadProgram program;
        program.StepFrames();
        program.ClearStates();
        // Changed after the first load, so the reload has to depend on the authorisation at the
        // time of the setting change.
        program.MainService->Authorized = c.Authorized;

        Platform::Async::Task<void> published = program.PublishSettingChanged(c.Setting);
        program.StepFrames();
        EXPECT_TRUE(published.IsCompletedSuccessfully());
        if (c.Reloads) {
            // The reload begins at PreparingLoad; update check and sign-in are not repeated.
            EXPECT_THAT(program.States(),
                        ElementsAre(GameState::PreparingLoad, GameState::LoadingPlatformData, GameState::GameReady));
            EXPECT_EQ(program.StudentData->StudentIds.size(), 2u);
        } else {
            EXPECT_THAT(program.States(), IsEmpty());
            EXPECT_EQ(program.StudentData->StudentIds.size(), 1u);
        }
    }
}

TEST(GameManagerLoadTest, ReloadForAnotherStudentCancelsTheRunningLoad) {
    GameLoadProgram program;
    program.StepFrames();
    program.ClearStates();
    // Keeps the load for student-2 unfinished when student-3 is requested.
    program.StudentData->Frames = 2;

    program.Manager->ReloadGameForStudentAsync(Game::Startup::GameLoadingContext("student-2", "", false)).Forget();
    program.Manager->ReloadGameForStudentAsync(Game::Startup::GameLoadingContext("student-3", "", false)).Forget();
    program.StepFrames(4);

    std::vector<std::string> ready;
    for (const Published& published : program.PublishedStates()) {
        if (published.State == GameState::GameReady) ready.push_back(published.StudentId);
    }
    EXPECT_THAT(ready, ElementsAre("student-3"));
    // Proves that the reload for student-2 did begin, so its missing GameReady comes from the
    // cancellation.
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "Reloading game for student student-2"), 1);
}

}  // namespace
}  // namespace Game::Startup::Testing
