/*
 * Runs a whole game load in a container and checks what it leaves behind: the states published,
 * the student and friends in the state container, the loaded-data announcement, the toasts and the
 * error reports. Start builds a new container for one student id, subscribes to the bus and then
 * pumps frames until a state of GameReady or Error has been recorded. The tests therefore queue
 * their downloads before Start and read the recorded lists after it. The fakes are members that
 * outlive a container, so a test that calls Start twice must first take the old container down and
 * empty the lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Log/ILogHandler.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/platformdata/StudentData/KorvoStudentDataLoader.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/platformdata/tests/StudentData/RecordingLoadingMessages.h"
#include "game/platformdata/tests/StudentData/StackDownloads.h"
#include "game/startup/api/GameLoad/GameLoadErrorCodes.h"
#include "game/startup/api/testing/GameLoadProgram.h"
#include "game/tower/api/testing/FakeTowerDownloaderService.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::PlatformData {
namespace {

using Game::PlatformData::Testing::PlatformTestBed;
using Game::Startup::GameState;
using Game::Startup::Testing::Published;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::LogType;

// The game load from its start to GameReady with the real state container, loading
// context, preparation fan-out, game manager and student-data loader over the façade and
// the stand-in; only the game services' start, the update check, the tower's stack download
// (answered with the stack a test queues, else with none) and the world join are stand-ins.
// The signed-in user's token was signed by the stand-in.
class StudentDataGameLoadTest : public testing::Test {
protected:
    void Start(const std::string& studentId) {
        Service->User->StudentId = studentId;
        Service->Token = Tools::Standin::Testing::StandinIdTokens::For(Bed.Server(), studentId);

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        // Each event type needs its own broker on the shared bus before the container is built;
        // the publisher and the subscribers resolved further down come from these registrations.
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::RestartGameWithStudentRequestEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<GameStudentDataLoadedEventArgs>(builder, bus);
        // As a singleton, the state container resolved into State below is the same object that
        // the load fills, so the tests can read the student from it.
        builder.Register<Game::Startup::GameStateContainer>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IStateContainer>();
        builder.RegisterInstance(std::make_shared<Game::Startup::GameScenesConfig>());
        builder.RegisterInstance(std::make_shared<Game::Startup::StudentsConfig>());
        // The same text database serves the load and the expectations, so the tests compare
        // against its values and not against copied wording.
        builder.RegisterInstance(Texts);
        builder.RegisterInstance(std::make_shared<Game::Startup::GameLoadConfig>());
        builder.RegisterInstance(std::make_shared<Game::Startup::GameConfig>());
        builder.Register<Game::Startup::GameLoadingContextService>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameLoadingContextService>();
        builder.Register<Game::Startup::Testing::GameLoadProgram::PrepareFanOut>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::Testing::GameLoadProgram::IPrepareFanOut>();
        builder.RegisterInstance(GameServices).As<Game::Startup::IGameServices>();
        builder.RegisterInstance(UpdateService).As<Game::Startup::IAppUpdateService>();
        builder.RegisterInstance(JoinWorld)
            .As<Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                    Game::Startup::JoinGameWorldRequestOutput>>();
        // One object answers for both interfaces, so the collection that signs in and the overall
        // sign-in state can't disagree.
        builder.RegisterInstance(Auth)
            .As<Game::Auth::IAuthenticationServiceCollection>()
            .As<Game::Auth::IGameAuthStateContainer>();
        builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(LoadingMessages).As<Game::UI::ILoadingAestheticMessagesDisplayer>();
        builder.RegisterInstance(Downloader).As<Game::Tower::ITowerDownloaderService>();
        // SignIn is off because this fixture has already registered Auth as the sign-in collection
        // and state.
        Bed.Register(builder, {.SignIn = false});
        builder.Register<KorvoStudentDataLoader>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IStudentDataLoader>();
        builder.RegisterEntryPoint<Game::Startup::GameManager>().As<Game::Startup::IGameManager>();
        // Exceptions that escape an entry point are collected here, so that a test can assert that
        // there were none.
        builder.RegisterEntryPointExceptionHandler(
            [this](std::exception_ptr failure) { EntryPointFailures.push_back(failure); });
        Container = builder.Build();

        // The publisher exists only once the container is built, and Auth needs it before the
        // first frame is pumped, when the load may start to sign in.
        Auth->Publisher = Container->Resolve<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>>();
        State = Container->Resolve<Game::Startup::IStateContainer>();
        // Subscribing before any frame is pumped lets States hold the sequence from its first
        // state on.
        Subscriptions.push_back(
            Container->Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()
                ->Subscribe([this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                                   CancellationToken) {
                    // An ordinary state is recorded with code 0 and empty texts. Only when the
                    // event is really a GameLoadErrorEventArgs are its code and message copied in,
                    // so a failed load ends with an entry such as Error with StudentDataFailed.
                    Published published{args->GameState(), 0, "", ""};
                    if (const auto* error = dynamic_cast<const Game::Startup::GameLoadErrorEventArgs*>(args.get())) {
                        published.Code = error->ErrorCode();
                        published.Message = error->ErrorMessage();
                    }
                    States.push_back(published);
                    return Platform::Async::CompletedTask();
                }));
        Subscriptions.push_back(
            Container->Resolve<Platform::Bus::IAsyncSubscriber<GameStudentDataLoadedEventArgs>>()->Subscribe(
                [this](std::shared_ptr<const GameStudentDataLoadedEventArgs> args, CancellationToken) {
                    // Holding the shared pointer keeps the event alive after publishing, so the
                    // tests can inspect its student and stack later.
                    Announced.push_back(std::move(args));
                    return Platform::Async::CompletedTask();
                }));
        // The container starts the game manager at the first frame; the load ends in
        // GameReady or in an error.
        ASSERT_TRUE(Engine.PumpUntil([this] { return Ended(); }, 0.25)) << "the load never ended";
    }

    // The subscriptions go first, as their callbacks capture this fixture and write to its lists.
    // State is released before the container that made it is disposed. The check on Container
    // covers a fixture whose container was never built or was already reset by the test, as the
    // failure test does after each case.
    ~StudentDataGameLoadTest() override {
        for (auto& subscription : Subscriptions) subscription.Dispose();
        State.reset();
        if (Container) Container->Dispose();
        Container.reset();
    }

    // Looks through the whole list and not just at the last entry, so a state published after the
    // end can't hide it. An empty list means not ended, and an old GameReady or Error left in the
    // list would end the next load's wait at once.
    bool Ended() const {
        for (const Published& published : States) {
            if (published.State == GameState::GameReady || published.State == GameState::Error) return true;
        }
        return false;
    }
    std::vector<GameState> StateSequence() const {
        std::vector<GameState> sequence;
        for (const Published& published : States) sequence.push_back(published.State);
        return sequence;
    }
    // Adds up the three kinds of failure log, so a failure reported twice under different kinds
    // counts as 2, not 1.
    std::size_t Reports() const {
        return Log.Count(LogType::Error) + Log.Count(LogType::Assert) + Log.Count(LogType::Exception);
    }

    // Declared first, so it is constructed before the engine and the bed and destroyed after them;
    // what they log in between is recorded too.
    Platform::Testing::ScopedRecordingLogHandler Log;
    Platform::Testing::SteppedEngine Engine;
    PlatformTestBed Bed;
    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = Game::Startup::Testing::ShippedTexts();
    std::shared_ptr<Game::Startup::Testing::FakeGameServices> GameServices =
        std::make_shared<Game::Startup::Testing::FakeGameServices>();
    std::shared_ptr<Game::Startup::Testing::FakeAppUpdateService> UpdateService =
        std::make_shared<Game::Startup::Testing::FakeAppUpdateService>();
    std::shared_ptr<Game::Startup::Testing::FakeJoinGameWorldHandler> JoinWorld =
        std::make_shared<Game::Startup::Testing::FakeJoinGameWorldHandler>();
    // Must stay above Auth, whose initializer takes this pointer; members are initialized in the
    // order of declaration.
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> Service =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> Auth =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(Service);
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    // The note callback does nothing here, as these tests don't check when the loading texts start
    // and stop.
    std::shared_ptr<Testing::RecordingLoadingMessages> LoadingMessages =
        std::make_shared<Testing::RecordingLoadingMessages>([](std::string) {});
    std::shared_ptr<Game::Tower::Testing::FakeTowerDownloaderService> Downloader =
        std::make_shared<Game::Tower::Testing::FakeTowerDownloaderService>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Game::Startup::IStateContainer> State;
    std::vector<Platform::Bus::Subscription> Subscriptions;
    std::vector<Published> States;
    std::vector<std::shared_ptr<const GameStudentDataLoadedEventArgs>> Announced;
    std::vector<std::exception_ptr> EntryPointFailures;
};

// The successful path, with a stack of three empty grades queued for the tower download.
TEST_F(StudentDataGameLoadTest, AFixtureStudentIsInTheStateContainerAndAnnouncedBeforeGameReady) {
    std::shared_ptr<LumenspireStack> stack;
    Downloader->Downloads.push_back(Testing::StackDownloadOfGrades(3, &stack));
    Start("student-ada");
    // Compares the full list, so a skipped, repeated or reordered state fails the test, as does
    // one added between these five.
    EXPECT_EQ(StateSequence(),
              (std::vector<GameState>{GameState::UpdateCheck, GameState::Authentication, GameState::PreparingLoad,
                                      GameState::LoadingPlatformData, GameState::GameReady}));
    ASSERT_NE(State->CurrentStudent(), nullptr);
    EXPECT_EQ(State->CurrentStudent()->StudentId, "student-ada");
    EXPECT_EQ(State->CurrentStudent()->GetFullName(), "Ada");
    ASSERT_NE(State->CurrentUser(), nullptr);
    EXPECT_EQ(State->CurrentUser()->GetUsername("school-north"), "ada_s");
    // The size is asserted before the first friend is read, so a short list stops the test here
    // and isn't indexed out of range.
    ASSERT_EQ(State->Friends().size(), 3u);
    EXPECT_EQ(State->Friends()[0].FirstName, "Ben");

    ASSERT_EQ(Announced.size(), 1u);
    EXPECT_EQ(Announced[0]->LumenspireStudent()->StudentId, "student-ada");
    // Compares pointers: the announcement must carry the very stack object that was downloaded,
    // not an equal copy.
    EXPECT_EQ(Announced[0]->LumenspireStack(), stack);
    ASSERT_EQ(Downloader->Calls.size(), 1u);
    EXPECT_EQ(Downloader->Calls[0].StudentId, "student-ada");
    // The world is joined once, and a successful load shows no toast and logs no failure.
    EXPECT_EQ(JoinWorld->Contexts.size(), 1u);
    EXPECT_TRUE(Notifications->Toasts.empty());
    EXPECT_EQ(Reports(), 0u);
    EXPECT_TRUE(EntryPointFailures.empty());
}

// Both cases end with the same error code and general message in the state event; only the toast
// and the logged exception tell them apart. No download is queued, so student-dev gets no stack,
// while student-zed fails because there is no such student.
TEST_F(StudentDataGameLoadTest, AMissingStackOrStudentFailsTheLoadWithItsMessageReportedOnce) {
    const struct {
        const char* StudentId;
        std::string Text;
    } cases[] = {
        {"student-dev", Texts->InitialUserDataStackMissingErrorMsg.GetValue()},
        {"student-zed", Texts->InitialUserDataStudentMissingErrorMsg.GetValue()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StudentId);
        // Makes the report count start at zero in each case; otherwise the second case would also
        // count the report of the first and see 2.
        Log.Clear();
        Start(c.StudentId);
        ASSERT_EQ(States.back().State, GameState::Error);
        EXPECT_EQ(States.back().Code, Game::Startup::GameLoadErrorCodes::StudentDataFailed);
        EXPECT_EQ(States.back().Message, Texts->FailedToLoadStudentPlatformDataErrorMessage.GetValue());
        // The player sees the reason in a toast; the failure is one error report.
        EXPECT_EQ(Notifications->Messages(), std::vector<std::string>{c.Text});
        // With one exception message expected below, the total of 1 means that no error or assert
        // was logged beside it.
        EXPECT_EQ(Reports(), 1u);
        EXPECT_EQ(Log.ExceptionMessages(), std::vector<std::string>{c.Text});
        // A failed load must leave no student behind and announce nothing. Announced isn't emptied
        // between the cases, so in the second one this check still covers the first.
        EXPECT_EQ(State->CurrentStudent(), nullptr);
        EXPECT_TRUE(Announced.empty());

        // The next case starts a new program on the same stand-in.
        for (auto& subscription : Subscriptions) subscription.Dispose();
        // Start appends to this list, so the disposed subscriptions are dropped; neither the next
        // teardown nor the destructor then meets them again.
        Subscriptions.clear();
        State.reset();
        Container->Dispose();
        Container.reset();
        // Without this, Ended would find the Error of the previous case and Start would stop
        // waiting before the new load had run.
        States.clear();
        // Messages is compared with a list of exactly one text, so the old toast has to go. The
        // two fakes below are assigned through their pointers, which keeps the objects that the
        // next Start registers and gives them fresh contents; Start then sets the publisher of
        // Auth again.
        Notifications->Toasts.clear();
        *GameServices = Game::Startup::Testing::FakeGameServices();
        *Auth = Game::Auth::Testing::FakeAuthCollection(Service);
    }
}

}  // namespace
}  // namespace Game::PlatformData
