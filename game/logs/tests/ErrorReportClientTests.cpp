/*
 * Drives an ErrorReportClient through its public calls and checks what reaches a recording
 * transport: breadcrumbs, scope, options, the before-send hook and user feedback. The fixture
 * gives each client a fixed clock and a transport that writes into the shared Sent record, which
 * the tests read back as copies. The sign-in and feedback tests enter through
 * SentryRuntimeConfiguration and SentryCaptureUtil instead of calling the client alone. The
 * console is recorded as well, because feedback that is not sent leaves its trace there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/logs/ErrorReports/ErrorReportClient.h"
#include "game/logs/LoggerFactory.h"
#include "game/logs/SentryCaptureUtil.h"
#include "game/logs/SentryRuntimeConfiguration.h"
#include "game/logs/tests/LoggingTestSupport.h"

namespace Game::Logs {
namespace {

using Platform::Log::LogType;
using namespace Testing;
using Platform::Testing::RecordingLogHandler;

Breadcrumb Crumb(std::string message) {
    Breadcrumb breadcrumb;
    breadcrumb.Message = std::move(message);
    return breadcrumb;
}

class ErrorReportClientTest : public testing::Test {
protected:
    // The client takes ownership of the transport, but the transport shares Sent with the fixture,
    // so the record stays readable after the move.
    std::shared_ptr<ErrorReportClient> MakeClient(SentryOptions options = {}) {
        return std::make_shared<ErrorReportClient>(std::move(options), std::make_unique<RecordingTransport>(Sent),
                                                   Clock.Source());
    }
    std::vector<SentryEvent> Events() {
        // The transport appends under the same mutex. Returning a copy lets a test index the
        // result without holding the lock.
        std::lock_guard lock(Sent->Mutex);
        return Sent->Events;
    }
    std::vector<UserFeedback> Feedback() {
        std::lock_guard lock(Sent->Mutex);
        return Sent->Feedback;
    }

    RecordingLogHandler Console;
    // Declared after Console, so it is installed once Console exists and is removed before Console
    // is destroyed.
    Platform::Log::ScopedLogHandler ConsoleInstalled{Console};
    std::shared_ptr<RecordingTransport::Record> Sent = std::make_shared<RecordingTransport::Record>();
    FixedClock Clock{MakeUtc(2026, 12, 26, 10, 0, 0, 0)};
};

TEST_F(ErrorReportClientTest, EachReportCarriesOnlyTheLastBreadcrumbsOldestFirst) {
    SentryOptions options;
    options.MaxBreadcrumbs = 3;
    auto client = MakeClient(options);
    // With a limit of 3, crumbs 1 and 2 are pushed out and the first report carries 3, 4 and 5.
    // Capturing does not empty the list: crumb 6 pushes out only crumb 3, so the second report
    // carries 4, 5 and 6.
    for (int i = 1; i <= 5; ++i) client->AddBreadcrumb(Crumb("crumb " + std::to_string(i)));
    client->CaptureMessage("first", SentryLevel::Warning);
    client->AddBreadcrumb(Crumb("crumb 6"));
    client->CaptureMessage("second", SentryLevel::Warning);

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    ASSERT_EQ(events[0].Breadcrumbs.size(), 3u);
    EXPECT_EQ(events[0].Breadcrumbs[0].Message, "crumb 3");
    EXPECT_EQ(events[0].Breadcrumbs[2].Message, "crumb 5");
    ASSERT_EQ(events[1].Breadcrumbs.size(), 3u);
    EXPECT_EQ(events[1].Breadcrumbs[0].Message, "crumb 4");
    EXPECT_EQ(events[1].Breadcrumbs[2].Message, "crumb 6");
    // Crumb() sets no time, so a match with the fixed clock shows that the client stamps
    // breadcrumbs as they are added.
    EXPECT_EQ(events[0].Breadcrumbs[0].Timestamp, Clock.Source()());
}

TEST_F(ErrorReportClientTest, TheScopeAndTheOptionsAreAttachedToEveryReport) {
    SentryOptions options;
    options.Environment = "staging";
    options.Release = "1.2.3";
    auto client = MakeClient(options);
    client->SetTag("server", "eu-1");
    // The same key is given again with the exception below. The capture's own tag wins for that
    // one report, and the scope value is back in the next.
    client->SetTag("context", "scope value");
    SentryUser user;
    user.Id = "user-7";
    user.Username = "Ada";
    client->SetUser(user);

    const std::string first =
        client->CaptureException(std::make_exception_ptr(std::logic_error("bad state")), {{"context", "Door"}});
    const std::string second = client->CaptureMessage("hello", SentryLevel::Info);

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventId, first);
    // The id is 32 lowercase hex digits without dashes, the form the wire format tests also use.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}")));
    EXPECT_NE(first, second);
    EXPECT_EQ(events[0].Tags, (SentryTags{{"context", "Door"}, {"server", "eu-1"}}));
    EXPECT_EQ(events[1].Tags, (SentryTags{{"context", "scope value"}, {"server", "eu-1"}}));
    ASSERT_TRUE(events[0].Exception.has_value());
    // The readable C++ name is expected here, not the mangled text that typeid gives on some
    // compilers.
    EXPECT_EQ(events[0].Exception->Type, "std::logic_error");
    EXPECT_EQ(events[0].Exception->Value, "bad state");
    EXPECT_EQ(events[1].Message, "hello");
    EXPECT_EQ(events[1].Level, SentryLevel::Info);
    for (const SentryEvent& event : events) {
        EXPECT_EQ(event.Environment, "staging");
        EXPECT_EQ(event.Release, "1.2.3");
        ASSERT_TRUE(event.User.has_value());
        EXPECT_EQ(event.User->Id, "user-7");
        EXPECT_EQ(event.User->Username, "Ada");
        EXPECT_EQ(event.Timestamp, Clock.Source()());
    }
}

TEST_F(ErrorReportClientTest, TheBeforeSendHookMayChangeOrDropAReport) {
    auto client = MakeClient();
    client->SetBeforeSend([](SentryEvent event) -> std::optional<SentryEvent> {
        if (event.Message == "drop me") return std::nullopt;
        event.Tags["seen"] = "yes";
        return event;
    });
    // An empty id tells the caller that the hook dropped the report; a kept report returns its id.
    EXPECT_TRUE(client->CaptureMessage("drop me", SentryLevel::Error).empty());
    EXPECT_FALSE(client->CaptureMessage("keep me", SentryLevel::Error).empty());

    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Message, "keep me");
    EXPECT_EQ(events[0].Tags.at("seen"), "yes");
}

TEST_F(ErrorReportClientTest, SetUserIdMakesTheUserOfLaterReports) {
    auto client = MakeClient();
    LoggerFactory loggers({}, client, Clock.Source());
    SentryRuntimeConfiguration configuration;
    configuration.Configure(client, loggers);
    // SetUserId takes no client, so it can only reach the one handed to Configure, which therefore
    // has to run first.
    configuration.SetUserId("cognito-sub-1", "ada_l");
    client->CaptureMessage("after sign-in", SentryLevel::Error);

    ASSERT_EQ(Events().size(), 1u);
    ASSERT_TRUE(Events()[0].User.has_value());
    EXPECT_EQ(Events()[0].User->Id, "cognito-sub-1");
    EXPECT_EQ(Events()[0].User->Username, "ada_l");
}

TEST_F(ErrorReportClientTest, FeedbackIsSentAsAnInfoReportWithTheCommentsAttached) {
    auto client = MakeClient();
    // The false says that this is not the editor. Feedback needs a report to belong to, so the
    // title is captured as an Info report first and the comments follow under its id.
    SentryCaptureUtil(client, false).CaptureUserFeedback("Player feedback", "The door is stuck", "ada@example.org");

    const auto events = Events();
    const auto feedback = Feedback();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Message, "Player feedback");
    EXPECT_EQ(events[0].Level, SentryLevel::Info);
    ASSERT_EQ(feedback.size(), 1u);
    // The shared id is the only link between the comments and their report.
    EXPECT_EQ(feedback[0].EventId, events[0].EventId);
    EXPECT_EQ(feedback[0].Email, "ada@example.org");
    EXPECT_EQ(feedback[0].Comments, "The door is stuck");
}

TEST_F(ErrorReportClientTest, FeedbackInsideTheEditorIsOnlyLogged) {
    auto client = MakeClient();
    SentryCaptureUtil(client, true).CaptureUserFeedback("Player feedback", "The door is stuck", "ada@example.org");

    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Feedback().empty());
    // In the editor neither a report nor feedback leaves; the comments and the address appear as
    // one console line instead.
    const auto lines = Console.Lines(LogType::Log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Message, "Feedback: The door is stuck\nUser: ada@example.org");
}

TEST_F(ErrorReportClientTest, FeedbackWhoseReportWasDroppedIsNotSent) {
    auto client = MakeClient();
    // With each report dropped the capture returns an empty id, so the comments have nothing to
    // attach to and a warning is logged in their place.
    client->SetBeforeSend([](SentryEvent) -> std::optional<SentryEvent> { return std::nullopt; });
    SentryCaptureUtil(client, false).CaptureUserFeedback("Player feedback", "comments", "ada@example.org");

    EXPECT_TRUE(Feedback().empty());
    EXPECT_EQ(Console.Lines(LogType::Warning).size(), 1u);
}

}  // namespace
}  // namespace Game::Logs
