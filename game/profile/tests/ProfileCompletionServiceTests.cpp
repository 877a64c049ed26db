/*
 * Exercises the step of a game load that waits for a student without a preferred name to complete
 * the profile. Prepare starts that step, which publishes a completion request and stays pending;
 * Complete then submits a name through the service, and a success releases the pending step. The
 * fixture wires the services into one container, counts the requests and collects the sign-up
 * events. Tasks advance only while the stepped engine is pumped, so a test first pumps until the
 * request is seen and then acts. A derived fixture reuses the same container for the student
 * attributes.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/auth/api/SignUpNotifier.h"
#include "game/platformdata/api/LumenspireCompleteProfile.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/User.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/profile/ProfileCompletion/ProfileCompletionService.h"
#include "game/profile/StudentAttributes/StudentAttributesService.h"
#include "game/startup/api/GameLoad/GameStateContainer.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/startup/api/testing/GameLoadProgram.h"

namespace Game::Profile {
namespace {

using Game::PlatformData::Testing::PlatformTestBed;
using Game::Startup::GameLoadPrepareRequestInput;
using Game::Startup::GameLoadPrepareRequestOutput;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using PrepareHandlers =
    Base::Requests::IRegisterableAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>;

// The services over the stand-in's learning platform, signed in as one fixture student;
// "student-dev" is the fixture student without a preferred name.
class ProfileCompletionTest : public ::testing::Test {
protected:
    // The id goes both to the platform bed and to the fake signed-in user, so the two agree on who
    // the student is. It is read again in the body, so the initialiser must not move from it.
    explicit ProfileCompletionTest(std::string studentId = "student-dev") : bed(studentId) {
        bed.Auth->User = std::make_shared<Game::Auth::Testing::FakeAuthUser>(studentId);
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        // Each event type needs a broker of its own before the container is built, since the
        // subscribers resolved further down are looked up by event type.
        Platform::Bus::RegisterMessageBroker<Game::Auth::SignUpEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::CompleteProfileRequestedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<BaseLinkRobloxUsernameEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        bed.Register(builder);
        builder.RegisterInstance(std::make_shared<Game::Startup::GameConfig>());
        builder.RegisterInstance(std::make_shared<Game::Startup::GameScenesConfig>());
        builder.RegisterInstance(Game::Startup::Testing::ShippedTexts());
        builder.Register<Game::Auth::SignUpNotifier>(Platform::Di::Lifetime::Singleton)
            .As<Game::Auth::ISignUpService>();
        builder
            .Register<
                Base::Requests::BaseAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>(
                Platform::Di::Lifetime::Singleton)
            .As<PrepareHandlers>();
        builder.Register<Game::Startup::GameStateContainer>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IStateContainer>();
        // Registered under its own type as well as the interface, because the fixture resolves the
        // concrete class to reach RegisterAnswerer. As a singleton it is the same object under
        // both.
        builder.Register<ProfileCompletionService>(Platform::Di::Lifetime::Singleton)
            .As<IProfileCompletionService>()
            .AsSelf();
        builder.Register<StudentAttributesService>(Platform::Di::Lifetime::Singleton).As<IStudentAttributesService>();
        container = builder.Build();
        service = container->Resolve<ProfileCompletionService>();
        // The complete-profile dialog of a windowed player.
        answerer = service->RegisterAnswerer();
        // The handlers capture this fixture and write to its members, so the subscriptions are
        // kept in a list that the destructor empties first.
        subscriptions.push_back(
            container->Resolve<Platform::Bus::ISubscriber<Game::Auth::SignUpEventArgs>>()->Subscribe(
                [this](const Game::Auth::SignUpEventArgs& args) { signUps.push_back(args); }));
        subscriptions.push_back(
            container->Resolve<Platform::Bus::ISubscriber<Game::Startup::CompleteProfileRequestedEventArgs>>()
                ->Subscribe([this](const auto&) { ++completionRequests; }));
    }
    ~ProfileCompletionTest() override {
        // Subscriptions go first so that nothing published during the teardown reaches the
        // fixture, then the fixture's own reference to the service, and the container is disposed
        // last.
        subscriptions.clear();
        service.reset();
        container->Dispose();
    }

    // One load's preparation step, as the game load asks it.
    Task<std::vector<GameLoadPrepareRequestOutput>> Prepare(Platform::Async::CancellationToken token = {}) {
        // The result holds one output per answering handler; the tests expect exactly one here.
        // The returned task is still pending while the profile is incomplete, so callers keep it
        // and pump the engine.
        return container->Resolve<PrepareHandlers>()->InvokeAllAsync(GameLoadPrepareRequestInput(), token);
    }
    template <typename T>
    T Await(Task<T>& task) {
        // Takes the task by reference, so a caller needs a named task and can look at it before
        // and after the wait.
        return PlatformTestBed::Await(engine, task);
    }
    Base::Results::APIResponse<> Complete(std::string name, std::optional<std::string> referrer = std::nullopt) {
        // Starts the submission and pumps it to its end, so a caller sees the response, the
        // published event and any released load in order.
        auto task = service->TryCompleteProfileAsync(std::move(name), "3", std::move(referrer), {});
        return Await(task);
    }

    // Declared first and so destroyed last, after the members whose work it steps.
    Platform::Testing::SteppedEngine engine;
    PlatformTestBed bed;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<ProfileCompletionService> service;
    std::vector<Platform::Bus::Subscription> subscriptions;
    Platform::Bus::Subscription answerer;
    std::vector<Game::Auth::SignUpEventArgs> signUps;
    int completionRequests = 0;
};

TEST_F(ProfileCompletionTest, TheLoadWaitsUntilTheProfileIsCompleted) {
    auto preparing = Prepare();
    engine.PumpUntil([&] { return completionRequests > 0; });
    ASSERT_EQ(completionRequests, 1);
    // The extra steps give a load that was wrongly released the time to finish; without them the
    // check below would pass merely because nothing had run.
    engine.Steps(5);
    EXPECT_FALSE(preparing.IsCompleted()) << "held behind the complete-profile dialog";

    const auto completed = Complete("Dev", "ada");
    EXPECT_TRUE(completed.Success()) << completed.Error().value_or("");
    const auto answers = Await(preparing);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success());
    EXPECT_EQ(bed.Auth->UserRefreshes, 1) << "the user's attributes are read again";
    ASSERT_EQ(signUps.size(), 1u);
    // Completion is announced through the same event as a sign-up, told apart by its type. Email
    // and password stay empty, while the referrer is passed on.
    EXPECT_EQ(signUps[0].EventType, Game::Auth::SignUpEventType::ProfileCompletion);
    EXPECT_TRUE(signUps[0].Success());
    EXPECT_EQ(signUps[0].ReferrerUsername, std::optional<std::string>("ada"));
    EXPECT_EQ(signUps[0].Email, "");
    EXPECT_EQ(signUps[0].Password, "");

    // A second load on the same service must finish without a dialog. The request count staying at
    // 1 shows that the answer came from the stored profile.
    auto again = Prepare();
    EXPECT_TRUE(Await(again)[0].Success());
    EXPECT_EQ(completionRequests, 1) << "the platform now holds a preferred name: nothing to ask";
}

TEST_F(ProfileCompletionTest, AProfileThePlatformAlreadyHoldsAsCompleteReleasesTheLoad) {
    auto preparing = Prepare();
    engine.PumpUntil([&] { return completionRequests > 0; });
    // Completed meanwhile elsewhere (another device), so this dialog's answer is "already complete".
    Game::PlatformData::LumenspireCompleteProfileInput elsewhere;
    elsewhere.StudentId = "student-dev";
    elsewhere.Grade = "3";
    elsewhere.PreferredName = "Dev";
    elsewhere.Subject = "Math";
    // Calls the database service directly, past the profile service, so the waiting load is not
    // told and the dialog still has to submit.
    auto direct =
        container->Resolve<Game::PlatformData::IDatabaseService>()->LumenspireCompleteProfileAsync(elsewhere, {});
    ASSERT_TRUE(Await(direct).Success());

    // The platform already holds "Dev", yet submitting "Devin" counts as a success, because the
    // load only needs the profile to be complete.
    EXPECT_TRUE(Complete("Devin").Success());
    EXPECT_TRUE(Await(preparing)[0].Success()) << "no dialog that can only fail";
}

TEST_F(ProfileCompletionTest, ARefusedNameKeepsTheLoadWaitingAndSaysWhy) {
    auto preparing = Prepare();
    engine.PumpUntil([&] { return completionRequests > 0; });
    const auto refused = Complete("rudeword");
    EXPECT_FALSE(refused.Success());
    EXPECT_EQ(refused.Error(), Game::Startup::Testing::ShippedTexts()->InappropriatePreferredNameErrorMsg.GetValue());
    // A refusal is announced as well, as an event without success, unlike a submission that stops
    // before anything is sent.
    ASSERT_EQ(signUps.size(), 1u);
    EXPECT_FALSE(signUps[0].Success());
    engine.Steps(5);
    EXPECT_FALSE(preparing.IsCompleted());
    // The retry releases the same pending task; no second Prepare is needed after a refusal.
    EXPECT_TRUE(Complete("Dev").Success());
    EXPECT_TRUE(Await(preparing)[0].Success());
}

TEST_F(ProfileCompletionTest, ANewLoadAbortsTheWaitOfTheOldOne) {
    CancellationTokenSource first;
    auto old = Prepare(first.Token());
    engine.PumpUntil([&] { return completionRequests > 0; });
    first.Cancel();
    // Cancelling does not make the await throw: the step ends with a failed output whose abort
    // flag tells the load to stop.
    const auto aborted = Await(old);
    ASSERT_EQ(aborted.size(), 1u);
    EXPECT_FALSE(aborted[0].Success());
    EXPECT_TRUE(aborted[0].AbortLoadIfFailed());

    auto next = Prepare();
    // The count is already 1 from the first load, so the wait must be for more than 1; waiting for
    // more than 0 would return before the new load had asked.
    engine.PumpUntil([&] { return completionRequests > 1; });
    EXPECT_EQ(completionRequests, 2) << "each load asks again, with a waiter of its own";
    EXPECT_TRUE(Complete("Dev").Success());
    EXPECT_TRUE(Await(next)[0].Success());
}

// A player with no complete-profile dialog (no window) cannot complete the profile: its
// load fails at once, saying where to complete it, instead of waiting for ever; a dialog
// that goes while a load waits fails that load the same way.
TEST_F(ProfileCompletionTest, WithoutADialogToAskTheLoadFailsAtOnce) {
    // Ends the registration made in the constructor, leaving no dialog. The step then completes by
    // itself and publishes no request.
    answerer.Dispose();
    auto preparing = Prepare();
    auto answers = Await(preparing);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Success());
    EXPECT_TRUE(answers[0].AbortLoadIfFailed());
    EXPECT_EQ(completionRequests, 0);
    try {
        // An exception pointer can only be inspected by rethrowing it, so the message is read in
        // the handler.
        std::rethrow_exception(answers[0].Exception());
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("completed in the game's window"), std::string::npos) << error.what();
    }

    // Registering again on the same service restores waiting: this load asks and stays pending
    // until the registration is disposed in the middle of the wait.
    answerer = service->RegisterAnswerer();
    auto waiting = Prepare();
    engine.PumpUntil([&] { return completionRequests > 0; });
    EXPECT_FALSE(waiting.IsCompleted());
    answerer.Dispose();
    answers = Await(waiting);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Success());
}

TEST_F(ProfileCompletionTest, WithoutAStudentIdNothingIsSent) {
    bed.Auth->User.reset();
    // The calls made so far are the baseline, so the later comparison shows that this submission
    // added none, whatever the setup sent.
    const int sent = bed.CallsOf("LumenspireCompleteProfile");
    const auto response = Complete("Dev");
    EXPECT_FALSE(response.Success());
    EXPECT_EQ(response.Error(), Game::Startup::Testing::ShippedTexts()->StudentIdNotFoundErrorMessage.GetValue());
    EXPECT_EQ(bed.CallsOf("LumenspireCompleteProfile"), sent);
    // No event is published either, since the missing id stops the submission before it reaches
    // the platform.
    EXPECT_TRUE(signUps.empty());
}

// Signs in as "student-ada" and puts a student object in the state container, because a stored
// username is merged into the current student there. Only successful links are collected.
class StudentAttributesTest : public ProfileCompletionTest {
protected:
    StudentAttributesTest() : ProfileCompletionTest("student-ada") {
        auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        student->StudentId = "student-ada";
        container->Resolve<Game::Startup::IStateContainer>()->SetCurrentStudent(student);
        subscriptions.push_back(
            container->Resolve<Platform::Bus::ISubscriber<BaseLinkRobloxUsernameEventArgs>>()->Subscribe(
                [this](const BaseLinkRobloxUsernameEventArgs& args) {
                    // The channel carries the base event type, so the cast picks out the successes
                    // and lets other outcomes pass unrecorded.
                    if (const auto* linked = dynamic_cast<const LinkRobloxUsernameSucceededEventArgs*>(&args)) {
                        links.push_back(linked->LinkedUsername);
                    }
                }));
    }
    std::vector<std::string> links;
};

TEST_F(StudentAttributesTest, TheUsernameIsStoredMergedAndAnnouncedUnlessCancelled) {
    auto attributes = container->Resolve<IStudentAttributesService>();
    auto stored = attributes->UpdateRobloxUsernameAsync("", {});
    const auto response = Await(stored);
    ASSERT_TRUE(response.Success()) << response.Error().value_or("");
    EXPECT_EQ(links, std::vector<std::string>{""}) << "an empty username is stored and announced too";
    // The stored empty string must read back as a present value, which is different from an
    // attribute that was never set.
    EXPECT_EQ(container->Resolve<Game::Startup::IStateContainer>()->CurrentStudent()->GetAttribute("Roblox Username"),
              std::optional<std::string>(""));

    CancellationTokenSource cancelled;
    auto late = attributes->UpdateRobloxUsernameAsync("blocky", cancelled.Token());
    // The token fires after the call has started but before the engine is pumped, so the
    // cancellation meets an update under way. Its response is discarded, as only the missing
    // announcement matters.
    cancelled.Cancel();
    (void)Await(late);
    EXPECT_EQ(links, std::vector<std::string>{""}) << "no announcement after the token fired";
}

}  // namespace
}  // namespace Game::Profile
