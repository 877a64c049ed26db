/*
 * Runs the assembled logging chain from end to end: static Debug calls enter the handler that
 * LoggerFactory installed, which passes them on to a recording console and turns them into
 * breadcrumbs or reports for the client. LoggingRig builds that chain, with the factory options
 * choosing the player, server or editor variant. Since breadcrumbs can be seen only on a report,
 * several tests log an error just to bring them out. The last test uses the factory without a rig,
 * to check which handler it makes and how long it stays installed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/logs/ErrorReports/ErrorReportClient.h"
#include "game/logs/ErrorReports/SentryOptions.h"
#include "game/logs/LoggerFactory.h"
#include "game/logs/SentryRuntimeConfiguration.h"
#include "game/logs/ServerLogHandler.h"
#include "game/logs/tests/LoggingTestSupport.h"
#include "game/world/api/GameEnvironmentInitializedEventArgs.h"

namespace Game::Logs {
namespace {

using Game::World::GameEnvironmentInitializedEventArgs;
using Platform::Log::Debug;
using Platform::Log::LogType;
using namespace Testing;
using Platform::Testing::RecordingLogHandler;

// The run's logging as the composition root assembles it, in front of a recording
// console, on a fixed clock.
class LoggingRig {
public:
    // Members are initialised in declaration order, not in the order written here: Sent exists
    // before the transport shares it, and Clock and Client exist before Loggers uses them. Keep
    // that order when adding a member.
    explicit LoggingRig(LoggerFactoryOptions kind,
                        Base::Results::UtcDateTime now = MakeUtc(2026, 12, 26, 10, 0, 0, 123))
        : Clock(now),
          Client(std::make_shared<ErrorReportClient>(SentryOptions{}, std::make_unique<RecordingTransport>(Sent),
                                                     Clock.Source())),
          Loggers(kind, Client, Clock.Source()) {
        // Done in the body because it needs both the client and the factory complete.
        Configuration.Configure(Client, Loggers);
    }

    std::vector<SentryEvent> Events() const {
        std::lock_guard lock(Sent->Mutex);
        return Sent->Events;
    }
    BaseLogHandler& Handler() { return *Loggers.Logger(); }

    RecordingLogHandler Console;
    // Must come before Loggers: the factory puts its handler in front of the one installed at that
    // moment and puts that one back when it ends. Destruction runs in reverse, so the factory goes
    // first.
    Platform::Log::ScopedLogHandler ConsoleInstalled{Console};
    std::shared_ptr<RecordingTransport::Record> Sent = std::make_shared<RecordingTransport::Record>();
    FixedClock Clock;
    std::shared_ptr<ErrorReportClient> Client;
    LoggerFactory Loggers;
    SentryRuntimeConfiguration Configuration;
};

// Default options give the player variant; the prefix test below expects "Client" from them.
const LoggerFactoryOptions Player{};
const LoggerFactoryOptions Server{.IsEditor = false, .IsServerBuild = true};
const LoggerFactoryOptions Editor{.IsEditor = true, .IsServerBuild = false};

TEST(LogHandler, ALogLineReachesTheConsoleUnchangedAndBecomesAnInfoBreadcrumbWithTheStampedText) {
    LoggingRig rig(Player);
    Debug::Log("hello there");

    const auto lines = rig.Console.Lines(LogType::Log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Message, "hello there");
    // A plain line is only remembered by the client. It leaves with the next report, hence the
    // error logged below.
    EXPECT_TRUE(rig.Events().empty());

    Debug::LogError("then it broke");
    const auto events = rig.Events();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].Breadcrumbs.size(), 1u);
    const Breadcrumb& crumb = events[0].Breadcrumbs[0];
    // The breadcrumb holds the stamped and prefixed text, while the console line above kept the
    // text as logged.
    EXPECT_EQ(crumb.Message, "[2026-12-26 10:00:00.123] Client: hello there");
    EXPECT_EQ(crumb.Level, BreadcrumbLevel::Info);
    EXPECT_TRUE(crumb.Category.empty());
    EXPECT_TRUE(crumb.Type.empty());
    EXPECT_TRUE(crumb.Data.empty());
}

TEST(LogHandler, BreadcrumbLevelsFollowTheLogType) {
    LoggingRig rig(Player);
    Debug::LogWarning("careful");
    Debug::Log("noted");
    // The value 9 matches none of the types used elsewhere here. Such a line still reaches the
    // console under its own type and becomes a Debug breadcrumb.
    Debug::LogFormat(static_cast<LogType>(9), "odd type");
    Debug::LogError("report");

    const auto events = rig.Events();
    ASSERT_EQ(events.size(), 1u);
    // Three, not four: the error that caused the report is not a breadcrumb of its own report.
    ASSERT_EQ(events[0].Breadcrumbs.size(), 3u);
    EXPECT_EQ(events[0].Breadcrumbs[0].Level, BreadcrumbLevel::Warning);
    EXPECT_EQ(events[0].Breadcrumbs[1].Level, BreadcrumbLevel::Info);
    EXPECT_EQ(events[0].Breadcrumbs[2].Level, BreadcrumbLevel::Debug);
    EXPECT_EQ(rig.Console.Lines(LogType::Warning).at(0).Message, "careful");
    EXPECT_EQ(rig.Console.Lines(static_cast<LogType>(9)).at(0).Message, "odd type");
}

class ReportedLogTypes : public testing::TestWithParam<LogType> {};

TEST_P(ReportedLogTypes, BecomeAReportWhoseMessageIsTheStampedLine) {
    LoggingRig rig(Server);
    Debug::LogFormat(GetParam(), "message");

    const std::string expected = "[2026-12-26 10:00:00.123] SERVER_LOG: message";
    const auto events = rig.Events();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0].Exception.has_value());
    // The stamped line travels as the exception's value, even though no exception was thrown.
    EXPECT_EQ(events[0].Exception->Value, expected);
    EXPECT_EQ(events[0].Level, SentryLevel::Error);
    EXPECT_TRUE(events[0].Breadcrumbs.empty());
    // The console shows the same stamped text, as a logged error.
    const auto exceptions = rig.Console.Exceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].Message, expected);
    // The line was replaced by a logged exception, so the console gets nothing under the original
    // type; it would otherwise appear twice.
    EXPECT_TRUE(rig.Console.Lines(GetParam()).empty());
}

// These three types become reports, whereas Log and Warning end as breadcrumbs.
INSTANTIATE_TEST_SUITE_P(ErrorAssertException, ReportedLogTypes,
                         testing::Values(LogType::Error, LogType::Assert, LogType::Exception));

TEST(LogHandler, TheStampIsUtcToTheMillisecondAndThePrefixNamesTheVariant) {
    struct Case {
        LoggerFactoryOptions Kind;
        const char* Expected;
    };
    // Single digits are padded, so month 1 becomes 01 and 7 ms becomes .007. The editor's prefix
    // is empty but its colon stays, which leaves "] : text".
    for (const Case& c : {Case{Player, "[2026-01-02 03:04:05.007] Client: text"},
                          Case{Server, "[2026-01-02 03:04:05.007] SERVER_LOG: text"},
                          Case{Editor, "[2026-01-02 03:04:05.007] : text"}}) {
        // The rig lives for one pass of the loop, so its handler is uninstalled before the next
        // case installs another.
        LoggingRig rig(c.Kind, MakeUtc(2026, 1, 2, 3, 4, 5, 7));
        EXPECT_EQ(rig.Handler().GetFormattedMessage("text"), c.Expected);
    }
}

TEST(LogHandler, CancellationsReachTheConsoleButNeverBecomeReports) {
    LoggingRig rig(Player);
    Debug::LogException(std::make_exception_ptr(Platform::Async::OperationCanceledException()));
    Debug::LogException(std::make_exception_ptr(Platform::Async::TaskCanceledException()));
    // The client's own filter stops any that come by another road.
    const std::string id =
        rig.Client->CaptureException(std::make_exception_ptr(Platform::Async::TaskCanceledException()));

    // Two, not three: the direct capture through the client bypasses Debug, so it adds nothing to
    // the console.
    EXPECT_EQ(rig.Console.Exceptions().size(), 2u);
    EXPECT_TRUE(id.empty());
    EXPECT_TRUE(rig.Events().empty());

    Debug::LogException(std::make_exception_ptr(std::logic_error("real fault")));
    ASSERT_EQ(rig.Events().size(), 1u);
    // A real exception keeps its own text. The stamp and prefix are added only where a message had
    // to be turned into an exception.
    EXPECT_EQ(rig.Events()[0].Exception->Value, "real fault");
}

TEST(LogHandler, AtMostFiftyReportsInARunAndTheRestStillReachTheConsole) {
    LoggingRig rig(Player);
    // One more than the limit of 50, so exactly the last failure is held back from the client.
    for (int i = 1; i <= 51; ++i) Debug::LogError("failure " + std::to_string(i));

    const auto events = rig.Events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(BaseLogHandler::SentryReportLimitPerSession));
    EXPECT_EQ(events.back().Exception->Value, "[2026-12-26 10:00:00.123] Client: failure 50");
    const auto exceptions = rig.Console.Exceptions();
    ASSERT_EQ(exceptions.size(), 51u);
    EXPECT_EQ(exceptions.back().Message, "[2026-12-26 10:00:00.123] Client: failure 51");
    // Every report's text form was written before the limit was applied.
    EXPECT_EQ(rig.Console.Lines(LogType::Log).size(), 51u);

    // Logged exceptions draw on the same count as error messages, so this one is held back too.
    Debug::LogException(std::make_exception_ptr(std::runtime_error("still counted")));
    EXPECT_EQ(rig.Events().size(), 50u);
}

TEST(LogHandler, TheContextObjectsNameTravelsAsBreadcrumbDataAndAsTheReportTag) {
    LoggingRig rig(Player);
    // One object serves both calls: for the plain line its name goes into the breadcrumb's data,
    // for the error into the report's tags.
    const NamedContext door("Door (3)");
    Debug::Log("opened", &door);
    Debug::LogError("stuck", &door);

    const auto events = rig.Events();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].Breadcrumbs.size(), 1u);
    EXPECT_EQ(events[0].Breadcrumbs[0].Data, (SentryTags{{"context", "Door (3)"}}));
    EXPECT_EQ(events[0].Tags.at(BaseLogHandler::ContextTag), "Door (3)");
    EXPECT_EQ(rig.Console.Exceptions().at(0).ContextName, "Door (3)");

    Debug::LogError("no context");
    // The tag belongs to a single report. Were it set on the client's scope, "Door (3)" would show
    // up here as well.
    EXPECT_EQ(rig.Events().at(1).Tags.count(BaseLogHandler::ContextTag), 0u);
}

TEST(ServerLogHandlerTest, ReportsCarryTheEnvironmentOnceTheGameServicesHaveStarted) {
    LoggingRig rig(Server);
    auto environments = std::make_shared<FakeAsyncSubscriber<GameEnvironmentInitializedEventArgs>>();
    FakeResolver resolver;
    // The interface type is spelled out because the resolver looks up the exact type; deduced from
    // the argument, it would be registered as the fake class and not be found.
    resolver.Register<Platform::Bus::IAsyncSubscriber<GameEnvironmentInitializedEventArgs>>(environments);
    rig.Handler().Construct(resolver);
    // Construct is what subscribes the handler, so an event published earlier would reach nobody.
    ASSERT_EQ(environments->Count(), 1u);

    Debug::LogError("before the start");
    // True means that the handler finished within the call, so the tag is in place before the next
    // error is logged.
    EXPECT_TRUE(
        environments->Publish(GameEnvironmentInitializedEventArgs(Game::Startup::GameInitializationResult("staging"))));
    Debug::LogError("after the start");
    Debug::LogError("and later");

    const auto events = rig.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Tags.count(ServerLogHandler::ServerTag), 0u);
    EXPECT_EQ(events[1].Tags.at(ServerLogHandler::ServerTag), "staging");
    // The environment is remembered from one event, not used up by the first report after it.
    EXPECT_EQ(events[2].Tags.at(ServerLogHandler::ServerTag), "staging");

    // The subscription points back into the fake by raw pointer. The rig was declared first and
    // would be destroyed last, so the subscription has to end here while the fake still exists.
    rig.Handler().Dispose();
    EXPECT_EQ(environments->Count(), 0u);
}

TEST(EditorLogHandlerTest, ReportsOnlyWithTheOptionsAssetAndCaptureInEditorOn) {
    struct Case {
        const char* Name;
        bool Inject;
        std::optional<bool> CaptureInEditor;  // no value: the asset is not registered
        bool Reports;
    };
    for (const Case& c :
         {Case{"before injection", false, std::nullopt, false}, Case{"no options asset", true, std::nullopt, false},
          Case{"capture off", true, false, false}, Case{"capture on", true, true, true}}) {
        LoggingRig rig(Editor);
        FakeResolver resolver;
        if (c.CaptureInEditor) {
            auto options = std::make_shared<SentryOptions>();
            options->CaptureInEditor = *c.CaptureInEditor;
            resolver.Register(options);
        }
        // Without this call the handler has no options to consult, and the first case expects it
        // not to report then.
        if (c.Inject) rig.Handler().Construct(resolver);

        Debug::Log("note");
        Debug::LogError("broken");
        EXPECT_EQ(rig.Events().size(), c.Reports ? 1u : 0u) << c.Name;
        if (c.Reports) {
            EXPECT_EQ(rig.Events().at(0).Exception->Value, "[2026-12-26 10:00:00.123] : broken") << c.Name;
        } else {
            // Off: the error reaches the console exactly as it was logged.
            ASSERT_EQ(rig.Console.Lines(LogType::Error).size(), 1u) << c.Name;
            EXPECT_EQ(rig.Console.Lines(LogType::Error)[0].Message, "broken") << c.Name;
            EXPECT_TRUE(rig.Console.Exceptions().empty()) << c.Name;
        }
    }
}

TEST(LoggerFactoryTest, MakesOneHandlerOfTheRightKindAndInstallsItUntilTheEnd) {
    struct Case {
        LoggerFactoryOptions Kind;
        const char* Prefix;
    };
    // The last case sets both flags and expects the empty prefix: the editor wins over the server
    // build.
    for (const Case& c : {Case{Player, "Client"}, Case{Server, "SERVER_LOG"}, Case{Editor, ""},
                          Case{{.IsEditor = true, .IsServerBuild = true}, ""}}) {
        RecordingLogHandler console;
        Platform::Log::ScopedLogHandler installed(console);
        {
            // Nothing is logged while this factory lives, so the test needs no client.
            LoggerFactory loggers(c.Kind, nullptr);
            const std::shared_ptr<BaseLogHandler> logger = loggers.Logger();
            EXPECT_EQ(logger->Prefix(), c.Prefix);
            // Repeated calls return the same handler; a new one each time would differ from the
            // installed one.
            EXPECT_EQ(loggers.Logger(), logger);
            EXPECT_EQ(Debug::Handler(), logger.get());
        }
        // The inner scope has ended, and with it the factory, which puts the earlier handler back.
        EXPECT_EQ(Debug::Handler(), &console) << c.Prefix;
    }
}

}  // namespace
}  // namespace Game::Logs
