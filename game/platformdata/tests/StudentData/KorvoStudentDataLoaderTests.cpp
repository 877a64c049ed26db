/*
 * Runs the student data loader through whole loads and checks what it stores, announces, shows and
 * logs. A test queues stack downloads and adjusts the fakes, calls Build to wire the container,
 * then Load, which starts the download and steps the engine until the answer is there. The loading
 * texts, the stack processor and the announcement's subscriber write into one event list, so their
 * order relative to each other can be checked. The cases cover success, missing records, a
 * throwing subscriber, a retried request and cancellation at three different moments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/platformdata/StudentData/KorvoStudentDataLoader.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/platformdata/tests/StudentData/LateAnswerDatabase.h"
#include "game/platformdata/tests/StudentData/RecordingLoadingMessages.h"
#include "game/platformdata/tests/StudentData/StackDownloads.h"
#include "game/startup/api/GameLoad/GameStateContainer.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/startup/api/testing/GameLoadProgram.h"
#include "game/tower/api/testing/FakeTowerDownloaderService.h"
#include "game/tower/api/testing/RecordingStackProcessor.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "tools/standin/src/RequestJournal.h"

namespace Game::PlatformData {
namespace {

using Base::Results::APIResponse;
using Game::PlatformData::Testing::PlatformTestBed;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::LogType;

// The loader as the root scope wires it, over the façade and the stand-in, with the tower's
// downloader faked (a test queues the stacks it answers with; without one it answers with
// no stack) and recording stand-ins for the toasts, the loading texts and the stack's
// post-processing.
class StudentDataLoaderTest : public testing::Test {
protected:
    // Must run before Load, since it fills Loader, State and Subscription. The fakes and Config
    // are registered as shared instances, so a test can still change them afterwards.
    void Build(bool lateDetails = false) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<GameStudentDataLoadedEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<Game::Startup::GameScenesConfig>());
        builder.Register<Game::Startup::GameStateContainer>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IStateContainer>();
        builder.RegisterInstance(Texts);
        builder.RegisterInstance(Config);
        builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(LoadingMessages).As<Game::UI::ILoadingAestheticMessagesDisplayer>();
        builder.RegisterInstance(Processor).As<Game::Tower::ILumenspireStackDataProcessor>();
        builder.RegisterInstance(Downloader).As<Game::Tower::ITowerDownloaderService>();
        // With lateDetails the bed leaves the database interface free, and the factory below
        // supplies it; the loader then gets the wrapper instead of the façade itself.
        Bed.Register(builder, {.FacadeAsInterface = !lateDetails});
        if (lateDetails) {
            builder.RegisterFactory<Game::PlatformData::IDatabaseService>([this](
                                                                              Platform::Di::IObjectResolver& resolver) {
                // Resolves the concrete façade: asking for the interface here would lead back into
                // this same factory. The wrapper is also kept in Late so that a test can set its
                // hook.
                Late =
                    std::make_shared<Testing::LateAnswerDatabase>(resolver.Resolve<Game::PlatformData::AwsDatabase>());
                return Late;
            });
        }
        builder.Register<KorvoStudentDataLoader>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IStudentDataLoader>();
        Container = builder.Build();
        Loader = Container->Resolve<Game::Startup::IStudentDataLoader>();
        State = Container->Resolve<Game::Startup::IStateContainer>();
        Subscription = Container->Resolve<Platform::Bus::IAsyncSubscriber<GameStudentDataLoadedEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const GameStudentDataLoadedEventArgs> args, CancellationToken) -> Task<void> {
                Note("announced");
                // Stored before the possible throw, so an announcement that fails its subscriber
                // still counts as made. The lambda is no coroutine, so the exception leaves the
                // call itself and not a returned task.
                Announced.push_back(std::move(args));
                if (ThrowOnAnnouncement) throw std::runtime_error("The tower could not take the stack");
                return Platform::Async::CompletedTask();
            });
    }

    ~StudentDataLoaderTest() override {
        // The subscriber's lambda writes to Events and Announced through the fixture, so it is
        // detached before anything is torn down. The container goes last, after the handles that
        // were resolved from it, and while the engine and the bed still exist.
        Subscription.Dispose();
        Loader.reset();
        State.reset();
        Late.reset();
        Container.reset();
    }

    APIResponse<> Load(const std::string& studentId, CancellationToken token = {}) {
        // The task is a named local because the engine has to be stepped while it is pending.
        // Tests that must act between start and finish make this call themselves.
        Task<APIResponse<>> load = Loader->DownloadStudentDataAsync(studentId, token);
        return PlatformTestBed::Await(Engine, load);
    }

    void Note(std::string event) { Events.push_back(std::move(event)); }

    // Error reports: lines of the error and assert types and logged exceptions.
    std::size_t Reports() const {
        // Warnings and plain log lines are left out on purpose: the tests expect handled failures
        // to appear there without counting as a report.
        return Log.Count(LogType::Error) + Log.Count(LogType::Assert) + Log.Count(LogType::Exception);
    }

    // Static because it supplies the initial value of Engine while the fixture is still being
    // constructed; it reads no member.
    static Platform::Engine::EngineOptions BatchMode() {
        Platform::Engine::EngineOptions options;
        options.BatchMode = true;
        return options;
    }

    // Members are built in this order and destroyed in reverse: the log recorder comes first so
    // that it covers the engine and the bed from their start to their end, and Events precedes the
    // fakes whose callbacks fill it.
    Platform::Testing::ScopedRecordingLogHandler Log;
    Platform::Testing::SteppedEngine Engine{BatchMode()};
    PlatformTestBed Bed;
    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = Game::Startup::Testing::ShippedTexts();
    std::shared_ptr<Game::Startup::GameConfig> Config = std::make_shared<Game::Startup::GameConfig>();
    std::vector<std::string> Events;
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Testing::RecordingLoadingMessages> LoadingMessages =
        std::make_shared<Testing::RecordingLoadingMessages>([this](std::string event) { Note(std::move(event)); });
    std::shared_ptr<Game::Tower::Testing::RecordingStackProcessor> Processor =
        std::make_shared<Game::Tower::Testing::RecordingStackProcessor>(
            [this](std::string event) { Note(std::move(event)); });
    std::shared_ptr<Game::Tower::Testing::FakeTowerDownloaderService> Downloader =
        std::make_shared<Game::Tower::Testing::FakeTowerDownloaderService>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Testing::LateAnswerDatabase> Late;
    std::shared_ptr<Game::Startup::IStudentDataLoader> Loader;
    std::shared_ptr<Game::Startup::IStateContainer> State;
    Platform::Bus::Subscription Subscription;
    std::vector<std::shared_ptr<const GameStudentDataLoadedEventArgs>> Announced;
    // Read at each announcement, so it can be switched on after Build.
    bool ThrowOnAnnouncement = false;
};

TEST_F(StudentDataLoaderTest, ALoadStoresTheStudentDataThenAnnouncesItProcessed) {
    Config->FriendsLimit = 2;
    std::shared_ptr<LumenspireStack> stack;
    // The helper also hands out the queued stack, so the test can later check that this very
    // object was announced and not a copy.
    Downloader->Downloads.push_back(Testing::StackDownloadOfGrades(3, &stack));
    Build();
    const APIResponse<> result = Load("student-ada");
    ASSERT_TRUE(result.Success()) << result.Error().value_or("");

    ASSERT_NE(State->CurrentStudent(), nullptr);
    EXPECT_EQ(State->CurrentStudent()->StudentId, "student-ada");
    ASSERT_NE(State->CurrentUser(), nullptr);
    EXPECT_EQ(State->CurrentUser()->GetUsername("school-north"), "ada_s");
    ASSERT_EQ(State->Friends().size(), 2u);  // the configured limit reached the platform
    EXPECT_EQ(State->Friends()[1].StudentId, "student-eve");

    ASSERT_EQ(Announced.size(), 1u);
    // Compares identity: the announcement carries the student object held by the state container,
    // so subscribers and readers of the state see the same one.
    EXPECT_EQ(Announced[0]->LumenspireStudent(), State->CurrentStudent());
    EXPECT_EQ(Announced[0]->Friends()->size(), 2u);
    EXPECT_EQ(Announced[0]->LumenspireStack(), stack);
    EXPECT_EQ(stack->DefaultPointsPerBlock, -1);  // processed before the announcement
    // The first download of a load asks the tower's downloader for the whole stack of the
    // student it read: no checksum.
    ASSERT_EQ(Downloader->Calls.size(), 1u);
    EXPECT_EQ(Downloader->Calls[0].StudentId, "student-ada");
    EXPECT_EQ(Downloader->Calls[0].Checksum, std::nullopt);

    // One text for each stage of the load, in the order they are shown; a stage that is skipped or
    // moved changes the list.
    EXPECT_EQ(
        LoadingMessages->Shown,
        (std::vector<std::string>{
            Texts->LoadingCommonCoreMessage.GetValue(), Texts->LoadingAppMasteryDataMessage.GetValue(),
            Texts->LoadingAppTestDataMessage.GetValue(), Texts->OptimizingAcceleratedLearningMessage.GetValue()}));
    // The load processes the stack before it announces it.
    EXPECT_EQ(Events,
              (std::vector<std::string>{"messages started", "stack processed", "announced", "messages stopped"}));
    EXPECT_TRUE(Notifications->Toasts.empty());
    EXPECT_EQ(Reports(), 0u);
}

// Both cases run on one loader, so the second also shows that a failed load doesn't block the
// next. No download is queued, which is why student-dev ends without a stack. The text shown to
// the user is localized, while the diagnostic line is fixed English.
TEST_F(StudentDataLoaderTest, AMissingRecordFailsWithItsTextShownAndReportedOnce) {
    const struct {
        const char* StudentId;
        std::string Text;
        const char* Line;
    } cases[] = {
        {"student-zed", Texts->InitialUserDataStudentMissingErrorMsg.GetValue(),
         "DownloadUserDataAsync failed with error: Student user is null"},
        {"student-dev", Texts->InitialUserDataStackMissingErrorMsg.GetValue(),
         "DownloadUserDataAsync GetLumenspireStackAsync failed with error: Stack is null"},
    };
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StudentId);
        // Cleared for each case so that the counts of one below belong to this load alone.
        // Announced isn't cleared, since it must stay empty throughout.
        Log.Clear();
        Notifications->Toasts.clear();
        const APIResponse<> result = Load(c.StudentId);
        EXPECT_FALSE(result.Success());
        EXPECT_FALSE(result.Cancelled());
        EXPECT_EQ(result.Error(), c.Text);
        EXPECT_EQ(Log.Count(LogType::Log, c.Line), 1u);
        EXPECT_EQ(Notifications->Messages(), std::vector<std::string>{c.Text});
        EXPECT_EQ(Notifications->Toasts[0].Flags, Game::UI::NotificationFlags::All);
        // The diagnostic line has the plain log type and doesn't count; the one report is the
        // logged exception, whose message is the text the user saw.
        EXPECT_EQ(Reports(), 1u);
        EXPECT_EQ(Log.ExceptionMessages(), std::vector<std::string>{c.Text});
        EXPECT_EQ(State->CurrentStudent(), nullptr);
        EXPECT_TRUE(Announced.empty());
    }
}

TEST_F(StudentDataLoaderTest, AThrowingAnnouncementFailsTheLoadOnceAfterTheDataWasStored) {
    Downloader->Downloads.push_back(Testing::StackDownloadOfGrades(1));
    Build();
    ThrowOnAnnouncement = true;
    const APIResponse<> result = Load("student-ben");
    EXPECT_FALSE(result.Success());
    EXPECT_EQ(result.Error(), "The tower could not take the stack");
    // Storing comes before announcing and isn't undone: the student stays current although the
    // load as a whole failed.
    EXPECT_EQ(State->CurrentStudent()->StudentId, "student-ben");
    EXPECT_EQ(
        Log.Count(
            LogType::Warning,
            "DownloadUserDataAsync failed with exception: std::runtime_error: The tower could not take the stack"),
        1u);
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(Notifications->Messages(), std::vector<std::string>{"The tower could not take the stack"});
    // The loading texts have to be stopped on the failing path too, or they would keep running
    // after the load has ended.
    EXPECT_EQ(Events.back(), "messages stopped");
}

TEST_F(StudentDataLoaderTest, FailedGameDataAttemptsAreShownAndTheLoadGoesOn) {
    Downloader->Downloads.push_back(Testing::StackDownloadOfGrades(1));
    Build();
    Bed.Server().Journal().Inject({"GameLoading", 503, "ServiceUnavailable", "Busy", 1});
    const APIResponse<> result = Load("student-ada");
    ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    EXPECT_EQ(Notifications->Messages(), std::vector<std::string>{"Error loading data: Busy, retrying..."});
    EXPECT_EQ(Log.Count(LogType::Warning, "Error loading data: Busy, retrying..."), 1u);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(StudentDataLoaderTest, ALoadCancelledWhileTheGameDataIsOnItsWayShowsAndStoresNothing) {
    Build();
    CancellationTokenSource source;
    // Started directly and not through Load, because the cancel has to fall between the start and
    // the first engine step that follows.
    Task<APIResponse<>> load = Loader->DownloadStudentDataAsync("student-ada", source.Token());
    source.Cancel();
    const APIResponse<> result = PlatformTestBed::Await(Engine, load);
    // Cancellation comes back as a result and not as an exception. It leaves one plain log line,
    // and neither a toast nor a report, since nothing went wrong for the user.
    EXPECT_TRUE(result.Cancelled());
    EXPECT_EQ(Log.Count(LogType::Log, "DownloadStudentDataAsync cancelled"), 1u);
    EXPECT_TRUE(Notifications->Toasts.empty());
    EXPECT_EQ(State->CurrentStudent(), nullptr);
    EXPECT_TRUE(Announced.empty());
    EXPECT_EQ(Reports(), 0u);
}

// A newer load cancels this one while its last answer is on its way, or while its stack is
// being processed: the answers that still arrive must not overwrite the newer student's.
TEST_F(StudentDataLoaderTest, ALoadReplacedBeforeItStoresOrAnnouncesLeavesBothAlone) {
    Downloader->Downloads.push_back(Testing::StackDownloadOfGrades(1));
    Downloader->Downloads.push_back(Testing::StackDownloadOfGrades(1));
    Build(true);
    CancellationTokenSource late;
    // Cancels at the moment the user details are handed over. The answer itself is complete, so
    // only the loader's own look at its token can keep it from being stored.
    Late->Answered = [&] { late.Cancel(); };
    const APIResponse<> stored = Load("student-ben", late.Token());
    EXPECT_TRUE(stored.Cancelled());
    EXPECT_EQ(State->CurrentStudent(), nullptr);
    EXPECT_TRUE(Announced.empty());

    Late->Answered = nullptr;
    CancellationTokenSource processing;
    // Here the cancel comes later, during stack processing, so this half checks the announcement
    // and not the stored student. Answered was cleared first, which leaves this hook as the only
    // source of cancellation.
    Processor->Meanwhile = [&] { processing.Cancel(); };
    const APIResponse<> announced = Load("student-cleo", processing.Token());
    EXPECT_TRUE(announced.Cancelled());
    EXPECT_TRUE(Announced.empty());
    EXPECT_TRUE(Notifications->Toasts.empty());
    EXPECT_EQ(Reports(), 0u);
}

}  // namespace
}  // namespace Game::PlatformData
