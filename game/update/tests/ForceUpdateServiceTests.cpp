/*
 * Checks the forced update's decisions in memory, with no network: how two versions compare, which
 * URL an environment gives, and what a whole check returns, publishes and shows. FakeStorage hands
 * back a prepared answer and records the request, and Program joins it to the ForceUpdateProgram
 * harness. A test sets the options first, since they go in at construction, then arranges storage
 * and harness, runs Check and reads the response beside the recordings. Recordings pile up for the
 * life of a Program, so the tables that run Check build a new one per case.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/ILogHandler.h"
#include "base/utils/FormatException.h"
#include "game/update/ForceUpdateService.h"
#include "game/update/tests/ForceUpdateProgram.h"

namespace Game::Update {
namespace {

using Base::Results::APIResponse;
using Game::Startup::UpdateCheckResult;
using Platform::Engine::RuntimePlatform;
using Testing::ForceUpdateOptions;
using Testing::ForceUpdateProgram;

// Storage that answers every download with the document (or failure) the test set, and
// records what was asked.
class FakeStorage final : public Game::GameServices::IStorageService {
public:
    // A test that forgets to set an answer gets a failed response carrying this text, not an empty
    // document.
    APIResponse<Platform::Json::Document> Answer = APIResponse<Platform::Json::Document>::FromError("no answer set");
    std::vector<std::string> Urls;
    std::vector<int> Timeouts;

    void Serve(const std::string& ios, const std::string& android, const std::string& windows) {
        Answer = APIResponse<Platform::Json::Document>::FromResult(
            {{"IOSAppVersion", ios}, {"AndroidAppVersion", android}, {"WindowsAppVersion", windows}});
    }

    Platform::Async::Task<APIResponse<>> UploadFileAsync(std::string, std::string, std::string,
                                                         Platform::Async::CancellationToken) override {
        // The method is not a coroutine, so this is thrown at the call itself, before there is a
        // task to await.
        throw std::logic_error("the update check uploads nothing");
    }
    Platform::Async::Task<APIResponse<Platform::Json::Document>> DownloadJsonAsync(
        std::string url, int timeoutSeconds, Platform::Async::CancellationToken) override {
        Urls.push_back(url);
        Timeouts.push_back(timeoutSeconds);
        // The task is complete when returned, so a check spends no frames waiting for the
        // download.
        return Platform::Async::FromResult(Answer);
    }
    Platform::Async::Task<APIResponse<>> UploadJsonAsync(std::string, Platform::Json::Document,
                                                         Platform::Async::CancellationToken) override {
        throw std::logic_error("the update check uploads nothing");
    }
};

Platform::Async::Task<void> WaitTenFrames() {
    auto wait = Platform::Async::DelayFrame(10);
    co_await wait;
}

struct Program {
    explicit Program(ForceUpdateOptions options = {}) : Update(Storage, options) {}
    // Must stay declared above Update: members are initialised in order of declaration, and the
    // constructor passes Storage on to Update. The test keeps this shared pointer to set the
    // answer and to read the recordings afterwards.
    std::shared_ptr<FakeStorage> Storage = std::make_shared<FakeStorage>();
    ForceUpdateProgram Update;
};

TEST(ForceUpdateVersionTest, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* Current;
        const char* Fetched;
        bool Newer;
    };
    // Parts compare from the left and the first difference decides. 1.10 is newer than 1.9 because
    // 10 > 9, though text order would say otherwise, and 1.02 equals 1.2. Neither of 1.2 and 1.2.1
    // is newer than the other, so the surplus part does not count. A leading space and a plus sign
    // are accepted, and -1 reads as a number below 0.
    const Case cases[] = {
        {"1.2", "1.3", true},   {"1.2.10", "1.2.9", false}, {"1.2", "1.2.1", false},   {"1.2.1", "1.2", false},
        {"1.9", "1.10", true},  {"1.4.2", "1.4.2", false},  {"2.0.0", "1.9.9", false}, {"1.9.9", "2.0.0", true},
        {"1.02", "1.2", false}, {" 1.+2", "1.2", false},    {"2.x", "3.y", true},  // decided before the bad part
        {"1.-1", "1.0", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForceUpdateService::IsAppVersionNewer(c.Current, c.Fetched), c.Newer)
            << c.Current << " vs " << c.Fetched;
    }
    // Where the second part is the bad one, the first is 1 on both sides, so the comparison has to
    // reach it: x, the gap between two dots, and 99999999999, which is beyond a 32-bit int.
    const char* const malformed[][2] = {
        {"1.2", "1.x"}, {"1.2", "1..3"}, {"", "1.0"}, {"1.2", "1.99999999999"}, {"1.2", ""}};
    for (const auto& pair : malformed) {
        EXPECT_THROW(ForceUpdateService::IsAppVersionNewer(pair[0], pair[1]), Base::Utils::FormatException)
            << pair[0] << " vs " << pair[1];
    }
}

TEST(ForceUpdateVersionTest, TheUpdateFileLivesUnderTheLowerCaseEnvironment) {
    EXPECT_EQ(ForceUpdateService::UpdateFileUrl("https://c.example/korvo", "Production"),
              "https://c.example/korvo/production/update_config.json");
    // The environment becomes one folder of the path, so a blank name, or one holding a slash, a
    // question mark or an inner space, is refused with an exception and not cleaned up.
    for (const char* refused : {"", "  ", "../prod", "prod?x=1", "prod/uction", "pro duction"}) {
        EXPECT_THROW(ForceUpdateService::UpdateFileUrl("https://c.example/korvo", refused), std::invalid_argument)
            << refused;
    }
}

TEST(ForceUpdateServiceTest, ComparesTheRunningPlatformsVersionAndPublishesTheOutcome) {
    struct Case {
        const char* Name;
        RuntimePlatform Platform;
        // The update file's versions for iPhone, Android and the desktop; the build is 1.4.2.
        const char* Ios;
        const char* Android;
        const char* Windows;
        UpdateCheckResult Expected;
    };
    // The entries of the other platforms are decoys. In the first row they say 9.0.0 while Android
    // says 1.4.2, so reading the wrong one would give NewerVersionAvailable instead of UpToDate.
    // The iPhone row sets 1.10 against 1.4.2, and 10 > 4 settles it at the second part.
    const Case cases[] = {
        {"Android, same", RuntimePlatform::Android, "9.0.0", "1.4.2", "9.0.0", UpdateCheckResult::UpToDate},
        {"Android, newer", RuntimePlatform::Android, "1.4.2", "1.5.0", "1.4.2",
         UpdateCheckResult::NewerVersionAvailable},
        {"Android, older", RuntimePlatform::Android, "1.4.2", "1.4.1", "1.4.2", UpdateCheckResult::UpToDate},
        // The desktop compares its own entry, whatever the Android build is at.
        {"Windows, same", RuntimePlatform::WindowsPlayer, "1.4.2", "2.0.0", "1.4.2", UpdateCheckResult::UpToDate},
        {"Windows, newer", RuntimePlatform::WindowsPlayer, "1.4.2", "1.4.2", "1.4.3",
         UpdateCheckResult::NewerVersionAvailable},
        {"iPhone, newer", RuntimePlatform::IPhonePlayer, "1.10", "1.4.2", "1.4.2",
         UpdateCheckResult::NewerVersionAvailable},
    };
    for (const Case& c : cases) {
        ForceUpdateOptions options;
        options.Platform = c.Platform;
        Program program(options);
        program.Storage->Serve(c.Ios, c.Android, c.Windows);

        const auto response = program.Update.Check();
        ASSERT_TRUE(response.Success()) << c.Name << ": " << response.Error().value_or("");
        EXPECT_EQ(response.Data(), c.Expected) << c.Name;
        // Comparing whole vectors also checks the count: one outcome published, and below it one
        // URL fetched and one popup shown.
        EXPECT_EQ(program.Update.Published, std::vector<UpdateCheckResult>{c.Expected}) << c.Name;
        EXPECT_EQ(program.Storage->Urls,
                  std::vector<std::string>{"https://configs.example/korvo/configs/development/update_config.json"});
        EXPECT_EQ(program.Storage->Timeouts, std::vector<int>{program.Update.AppUpdate->UpdateCheckRequestTimeout});
        // The loading popup shows the check, is still up while the outcome is announced,
        // and is dismissed last.
        EXPECT_EQ(program.Update.Popup->Shown,
                  std::vector<std::string>{program.Update.Texts->CheckingForUpdateMsg.GetValue()});
        EXPECT_EQ(program.Update.Popup->Cancellable, std::vector<bool>{false});
        EXPECT_TRUE(program.Update.PopupOpenWhilePublished) << c.Name;
        EXPECT_EQ(program.Update.Popup->Dismissed, std::vector<std::string>{"operation-1"});
    }
}

// The listener of a newer version is the update popup: the check waits until it closes.
TEST(ForceUpdateServiceTest, ANewerVersionHoldsTheCheckUntilTheListenerCompletes) {
    Program program;
    // The harness runs as Android unless told otherwise, so the second version is the one
    // compared: 2.0.0 against 1.4.2.
    program.Storage->Serve("1.4.2", "2.0.0", "1.4.2");
    program.Update.Listener = [] { return WaitTenFrames(); };
    const auto started = Platform::Engine::Time::FrameCount();
    const auto response = program.Update.Check();
    ASSERT_TRUE(response.Success());
    EXPECT_EQ(response.Data(), UpdateCheckResult::NewerVersionAvailable);
    // At least ten, not exactly ten: the listener's wait takes ten frames and other steps of the
    // check may add more. A check that did not await the listener's task would return early and
    // fail here.
    EXPECT_GE(Platform::Engine::Time::FrameCount() - started, 10);
    EXPECT_FALSE(program.Update.Popup->Open);
}

TEST(ForceUpdateServiceTest, APlatformWithoutAStorePageOrAServerSkipsTheCheck) {
    struct Case {
        const char* Name;
        RuntimePlatform Platform;
        bool Server;
        const char* Line;  // the information line; empty: none
    };
    const Case cases[] = {
        {"Linux player", RuntimePlatform::LinuxPlayer, false,
         "Skipping the forced update: LinuxPlayer has no store page to update from."},
        {"Linux editor", RuntimePlatform::LinuxEditor, false,
         "Skipping the forced update: LinuxEditor has no store page to update from."},
        {"dedicated server", RuntimePlatform::LinuxServer, true, ""},
    };
    for (const Case& c : cases) {
        ForceUpdateOptions options;
        options.Platform = c.Platform;
        options.Server = c.Server;
        Program program(options);
        // 9.0.0 is above the build in all three entries, so a check that did compare would not
        // return UpToDate. The skip therefore shows in the result as well as in the empty
        // recordings.
        program.Storage->Serve("9.0.0", "9.0.0", "9.0.0");

        const auto response = program.Update.Check();
        ASSERT_TRUE(response.Success()) << c.Name;
        EXPECT_EQ(response.Data(), UpdateCheckResult::UpToDate) << c.Name;
        EXPECT_TRUE(program.Storage->Urls.empty()) << c.Name << ": nothing is fetched";
        EXPECT_EQ(program.Update.GameServices->Calls, 0) << c.Name;
        EXPECT_TRUE(program.Update.Published.empty()) << c.Name;
        EXPECT_TRUE(program.Update.Popup->Shown.empty()) << c.Name;
        const std::string line = c.Line;
        EXPECT_EQ(program.Update.Log.Count(Platform::Log::LogType::Log, line), line.empty() ? 0u : 1u) << c.Name;
    }

    // A store page left blank in the content counts as none.
    Program blank;
    // Blanking the Android page is enough because the default platform is Android. The 9.0.0
    // served next would otherwise be reported as newer.
    blank.Update.AppUpdate->PlayStoreUrl = " ";
    blank.Storage->Serve("9.0.0", "9.0.0", "9.0.0");
    EXPECT_EQ(blank.Update.Check().Data(), UpdateCheckResult::UpToDate);
    EXPECT_TRUE(blank.Storage->Urls.empty());
}

TEST(ForceUpdateServiceTest, EveryFailureIsAFailedResponseWithNothingPublished) {
    struct Case {
        const char* Name;
        // Runs after the test has served a good file, and breaks one thing in the storage's answer
        // or in the game services.
        std::function<void(Program&)> Arrange;
        const char* Error;  // the response's error text
    };
    // Whether a step throws or returns a failure, the caller gets a response with the original
    // text: the runtime_error of the first row arrives as its message, and the storage's HTTP 403
    // passes through unchanged.
    const std::vector<Case> cases = {
        {"game services down",
         [](Program& p) {
             p.Update.GameServices->Failure = std::make_exception_ptr(std::runtime_error("services down"));
         },
         "services down"},
        {"no environment", [](Program& p) { p.Update.GameServices->Environment = " "; },
         "The game services started without an environment name"},
        {"download failed",
         [](Program& p) {
             p.Storage->Answer = APIResponse<Platform::Json::Document>::FromError("HTTP 403 (AccessDenied)");
         },
         "HTTP 403 (AccessDenied)"},
        {"not a number", [](Program& p) { p.Storage->Serve("1.4.2", "1.x", "1.4.2"); },
         "The version '1.x' has a part that is not a number: 'x'"},
        {"no entry", [](Program& p) { p.Storage->Serve("1.4.2", "", "1.4.2"); },
         "The update file names no AndroidAppVersion"},
        {"not an object",
         [](Program& p) {
             // An array is valid JSON but has no named entries, so it is refused by its type and
             // not as a missing version.
             p.Storage->Answer = APIResponse<Platform::Json::Document>::FromResult(Platform::Json::Document::array());
         },
         "Expected an object, got array"},
    };
    for (const Case& c : cases) {
        Program program;
        program.Storage->Serve("1.4.2", "1.4.2", "1.4.2");
        c.Arrange(program);
        const auto response = program.Update.Check();
        EXPECT_FALSE(response.Success()) << c.Name;
        // Failure and cancellation are told apart: both publish nothing, but a failed check must
        // not report itself as cancelled.
        EXPECT_FALSE(response.Cancelled()) << c.Name;
        EXPECT_EQ(response.Error().value_or(""), c.Error) << c.Name;
        EXPECT_TRUE(program.Update.Published.empty()) << c.Name;
        EXPECT_EQ(program.Update.Popup->Dismissed, std::vector<std::string>{"operation-1"}) << c.Name;
    }

    Program cancelled;
    cancelled.Storage->Serve("1.4.2", "1.4.2", "1.4.2");
    Platform::Async::CancellationTokenSource source;
    // Cancelled before the check starts. The popup is still dismissed once, and the response is
    // marked cancelled although the served file is good.
    source.Cancel();
    const auto response = cancelled.Update.Check(source.Token());
    EXPECT_TRUE(response.Cancelled());
    EXPECT_TRUE(cancelled.Update.Published.empty());
    EXPECT_EQ(cancelled.Update.Popup->Dismissed, std::vector<std::string>{"operation-1"});
}

}  // namespace
}  // namespace Game::Update
