/*
 * Checks when a downloaded tower stack counts as changed, and that the post-processor runs for
 * changed stacks and not for others. Build wires the downloader into a fresh container over the
 * test bed's server, and Download awaits a request on the stepped engine. The engine, bed, config,
 * notifications and list of processed events belong to the fixture and outlive each Build, so
 * tests that loop over cases reset what they count. Most tests first fetch the current checksum
 * and then ask again with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/tower/Downloader/TowerDownloaderService.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/RecordingStackProcessor.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "tools/standin/src/PlatformGraphQlService.h"

namespace Game::Tower {
namespace {

using Game::PlatformData::Testing::PlatformTestBed;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

// The downloader as the root scope wires it, over the façade and the stand-in, with a
// post-processor that marks what it processed and notes each call.
class TowerDownloaderTest : public testing::Test {
protected:
    // May be called again within a test to start over with other settings. The downloader is
    // released before the container it came from is disposed, and what is registered as an
    // instance is shared with the previous container.
    void Build(bool testingMode = false) {
        Downloader.reset();
        if (Container) Container->Dispose();
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<TowerStatusChangedEventArgs>(builder, bus);
        // The settings are created by the container, so testing mode has to reach them through
        // their initial config before the container is built.
        auto initial = std::make_shared<Game::Startup::GameSettingsInitialConfig>();
        initial->TestingMode = testingMode;
        builder.RegisterInstance(initial);
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        builder.RegisterInstance(Config);
        builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(Processor).As<ILumenspireStackDataProcessor>();
        Bed.Register(builder);
        builder.Register<TowerDownloaderService>(Platform::Di::Lifetime::Singleton).As<ITowerDownloaderService>();
        Container = builder.Build();
        Downloader = Container->Resolve<ITowerDownloaderService>();
    }

    // Lets go in the same order as Build, while the engine, the bed and the recording list are
    // still alive, since members are destroyed after this body.
    ~TowerDownloaderTest() override {
        Downloader.reset();
        if (Container) Container->Dispose();
        Container.reset();
    }

    // Starts the download for a student id and steps the engine until its task is done. A missing
    // checksum means that nothing is shown yet.
    LumenspireStackDownload Download(const std::string& studentId, std::optional<std::string> checksum,
                                     CancellationToken token = {}) {
        Task<LumenspireStackDownload> download =
            Downloader->GetLumenspireStackAsync(studentId, std::move(checksum), token, {});
        return PlatformTestBed::Await(Engine, download);
    }

    // Fetches the stack without a checksum, which makes it changed and runs the processor. The
    // processed list is then cleared, so the caller counts just its own downloads. The student
    // must have a stack, because the response is dereferenced here.
    std::string CurrentChecksum(const std::string& studentId) {
        const LumenspireStackDownload first = Download(studentId, std::nullopt);
        EXPECT_TRUE(first.Changed);
        Processed.clear();
        return first.Response->Data()->Stack->Checksum.value_or("");
    }

    // Static, because it is called to initialize Engine while the fixture's members are still
    // being constructed.
    static Platform::Engine::EngineOptions BatchMode() {
        Platform::Engine::EngineOptions options;
        options.BatchMode = true;
        return options;
    }

    Platform::Testing::SteppedEngine Engine{BatchMode()};
    PlatformTestBed Bed;
    std::shared_ptr<Game::Startup::GameConfig> Config = std::make_shared<Game::Startup::GameConfig>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    // Gets an entry from the processor's callback for each event it reports; its size tells
    // whether a download was post-processed.
    std::vector<std::string> Processed;
    std::shared_ptr<Testing::RecordingStackProcessor> Processor =
        std::make_shared<Testing::RecordingStackProcessor>([this](std::string event) { Processed.push_back(event); });
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<ITowerDownloaderService> Downloader;
};

TEST_F(TowerDownloaderTest, OnlyAStackWhoseChecksumDiffersIsChangedAndProcessed) {
    // One download per row: changed is expected in the result, and notice tells whether the
    // unchanged stack is announced.
    struct Case {
        const char* name;
        bool testingMode;
        std::optional<std::string> checksum;  // "current": the stack's own
        bool changed;
        bool notice;
    };
    const std::vector<Case> cases = {
        {"no checksum", false, std::nullopt, true, false},
        {"a blank checksum counts as none", true, std::string(" \t"), true, false},
        {"another stack's checksum", true, std::string("0123456789abcdef"), true, false},
        {"the same checksum", false, std::string("current"), false, false},
        {"the same checksum in testing mode", true, std::string("current"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new container per case, since testing mode is fixed when it is built.
        Build(c.testingMode);
        // The notifications outlive Build, so toasts of an earlier case would be counted again.
        Notifications->Toasts.clear();
        std::optional<std::string> checksum = c.checksum;
        // The word "current" is a placeholder in the table; the real checksum is known only after
        // a first download from the platform.
        if (checksum == "current") checksum = CurrentChecksum("student-ada");
        const LumenspireStackDownload download = Download("student-ada", checksum);
        ASSERT_TRUE(download.Response && download.Response->Success());
        const auto& stack = *download.Response->Data()->Stack;
        EXPECT_EQ(download.Changed, c.changed);
        EXPECT_EQ(Processed.size(), c.changed ? 1u : 0u);
        // The processor overwrites this value with -1, while an untouched stack keeps 10. This
        // shows that the returned stack is the processed one, not merely that the processor was
        // called.
        EXPECT_EQ(stack.DefaultPointsPerBlock, c.changed ? -1 : 10);  // the processor's mark
        // The notice takes both testing mode and an unchanged checksum. It names the student by id
        // here, as the download was asked for with nothing else.
        EXPECT_EQ(Notifications->Messages(),
                  c.notice ? std::vector<std::string>{"student-ada's tower checksum didn't change, skipping further "
                                                      "processing."}
                           : std::vector<std::string>{});
        if (c.notice) {
            EXPECT_EQ(Notifications->Toasts[0].Flags, Game::UI::NotificationFlags::All);
        }
        // Without this the second case would find two entries, its own and that of the first.
        Processed.clear();
    }
}

TEST_F(TowerDownloaderTest, AStackChangedOnThePlatformSinceItWasShownIsChangedAndProcessed) {
    Build();
    const std::string shown = CurrentChecksum("student-ada");
    // Establishes that the checksum matches before the patch, so the change found afterwards comes
    // from the patch.
    EXPECT_FALSE(Download("student-ada", shown).Changed);
    EXPECT_TRUE(Processed.empty());

    // Changes the state of one standard on the server, which is enough to give the stack another
    // checksum.
    Bed.Server().Platform().PatchStack("student-ada", "Math", std::string("std-3-nf-a-1"),
                                       nlohmann::json{{"state", "LEARNING"}});
    const LumenspireStackDownload download = Download("student-ada", shown);
    ASSERT_TRUE(download.Response && download.Response->Success());
    EXPECT_TRUE(download.Changed);
    EXPECT_EQ(Processed.size(), 1u);
    const auto& stack = *download.Response->Data()->Stack;
    // The processed stack still carries the platform's new checksum; the processor's mark does not
    // alter it. That is why it can be sent back below and be found unchanged.
    EXPECT_NE(stack.Checksum, shown);
    const auto* standard = stack.GetStandard("std-3-nf-a-1").Standard;
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->State, Game::PlatformData::LumenspireStackStandardState::Learning);
    // The stack now shown is unchanged for its own checksum.
    EXPECT_FALSE(Download("student-ada", stack.Checksum).Changed);
}

TEST_F(TowerDownloaderTest, TheNoticeNamesTheStudentByFullName) {
    // Testing mode is needed for the notice to appear at all.
    Build(true);
    const std::string checksum = CurrentChecksum("student-ada");
    auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
    student->StudentId = "student-ada";
    student->PreferredName = "Ada";
    // This overload takes the student instead of an id, so the notice can use the name: "Ada's"
    // where the id would give "student-ada's".
    Task<LumenspireStackDownload> download = Downloader->GetLumenspireStackAsync(student, checksum, {}, {});
    EXPECT_FALSE(PlatformTestBed::Await(Engine, download).Changed);
    EXPECT_EQ(Notifications->Messages(),
              std::vector<std::string>{"Ada's tower checksum didn't change, skipping further processing."});
}

TEST_F(TowerDownloaderTest, AStackThePlatformDoesNotHaveComesBackAsASuccessWithoutAStack) {
    struct Case {
        const char* name;
        const char* studentId;
        const char* subject;
    };
    const std::vector<Case> cases = {
        {"a student without a stack", "student-dev", "Math"},
        {"a subject the student has no stack in", "student-ada", "Science"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The config instance is shared by all builds, so the subject is set for every case and
        // before the downloader is built.
        Config->Subject = c.subject;
        Build();
        const LumenspireStackDownload download = Download(c.studentId, std::nullopt);
        ASSERT_TRUE(download.Response);
        EXPECT_TRUE(download.Response->Success());
        // Both forms of an absent stack are accepted: a response without data, and data without a
        // stack.
        EXPECT_TRUE(!download.Response->Data() || !download.Response->Data()->Stack);
        // No checksum was sent, which would make an existing stack changed. Without a stack there
        // is nothing to show, so the result is not changed.
        EXPECT_FALSE(download.Changed);
        EXPECT_TRUE(Processed.empty());
    }
}

TEST_F(TowerDownloaderTest, AFailedOrCancelledDownloadIsNeitherChangedNorProcessed) {
    Build();
    // The first three flags set up the case; cancelled is what the response is expected to say.
    struct Case {
        const char* name;
        bool signedOut;
        bool cancelBefore;
        bool cancelInFlight;
        bool cancelled;
    };
    const std::vector<Case> cases = {
        {"refused by the platform", true, false, false, false},
        {"cancelled before it started", false, true, false, true},
        {"cancelled while on its way", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Signs in or out for each case, as one bed serves them all and the refused case would
        // otherwise leave the later ones signed out.
        Bed.SignInAs(c.signedOut ? std::nullopt : std::optional<std::string>("student-ada"));
        CancellationTokenSource source;
        if (c.cancelBefore) source.Cancel();
        Task<LumenspireStackDownload> download =
            Downloader->GetLumenspireStackAsync("student-ada", std::nullopt, source.Token(), {});
        // The call has already returned its task, but the engine has not been stepped by Await
        // yet, so the token is cancelled with the download under way.
        if (c.cancelInFlight) source.Cancel();
        const LumenspireStackDownload result = PlatformTestBed::Await(Engine, download);
        // A failure comes back as a response and not as an exception or a null, and its Cancelled
        // flag tells a cancellation from a refusal.
        ASSERT_TRUE(result.Response);
        EXPECT_FALSE(result.Response->Success());
        EXPECT_EQ(result.Response->Cancelled(), c.cancelled);
        EXPECT_FALSE(result.Changed);
        EXPECT_TRUE(Processed.empty());
    }
}

TEST_F(TowerDownloaderTest, TheNextRecommendedStepsComeAloneOrNotAtAll) {
    Build();
    // Asks for the recommendations with a student that has nothing but an id, and awaits the
    // answer like Download does.
    const auto steps = [this](const char* studentId, CancellationToken token) {
        auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        student->StudentId = studentId;
        auto query = Downloader->GetNextRecommendedStepsAsync(student, token, {});
        return PlatformTestBed::Await(Engine, query);
    };
    const auto ada = steps("student-ada", {});
    ASSERT_TRUE(ada && ada->Recommendations);
    EXPECT_EQ(ada->Recommendations->front().PlatformStandardId, "std-3-oa-c-7");
    EXPECT_EQ(ada->Intent, Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn);
    // A student without recommendations gives an empty result, just as a cancelled request does
    // below; the caller cannot tell the two apart from the result.
    EXPECT_FALSE(steps("student-dev", {}));
    CancellationTokenSource cancelled;
    // Cancelled before the request is made, for a student who does have recommendations, so the
    // empty result is due to the token.
    cancelled.Cancel();
    EXPECT_FALSE(steps("student-ada", cancelled.Token()));
    EXPECT_TRUE(Processed.empty());  // the steps alone are never post-processed
}

}  // namespace
}  // namespace Game::Tower
