/*
 * Checks where reports end up: as JSON lines in a local file, or as HTTP requests at a loopback
 * server, with a factory choosing between the two. The file transport has written its line when
 * the send call returns, so those tests read the file at once. HTTP delivery runs through the main
 * loop, so those tests pump the loop until the request or the warning shows up. The last tests
 * check that the console text of a report agrees with the place it went to.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Log/Debug.h"
#include "Platform/Testing/LoopbackHttpServer.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedLoop.h"
#include "game/logs/ErrorReports/ErrorReportClient.h"
#include "game/logs/ErrorReports/ErrorReportTransportFactory.h"
#include "game/logs/ErrorReports/FileReportTransport.h"
#include "game/logs/ErrorReports/HttpReportTransport.h"
#include "game/logs/LoggerFactory.h"
#include "game/logs/SentryRuntimeConfiguration.h"
#include "game/logs/tests/LoggingTestSupport.h"

namespace Game::Logs {
namespace {

using Platform::Log::LogType;
using namespace Testing;
using Platform::Testing::LoopbackHttpServer;
using Platform::Testing::RecordingLogHandler;
using Platform::Testing::SteppedLoop;

// Fills nearly every field with fixed values so that the written JSON can be compared literally.
// The e-mail and the breadcrumb's category and type are left empty on purpose: the wire format is
// expected to omit empty text.
SentryEvent SampleEvent(std::string message) {
    SentryEvent event;
    event.EventId = "0123456789abcdef0123456789abcdef";
    event.Timestamp = MakeUtc(2026, 12, 26, 10, 0, 0, 123);
    event.Level = SentryLevel::Error;
    event.Exception = SentryExceptionValue{"std::runtime_error", std::move(message)};
    event.Tags = {{"context", "Door"}, {"server", "staging"}};
    event.User = SentryUser{.Id = "u1", .Username = "ada", .Email = ""};
    event.Breadcrumbs = {{.Message = "before",
                          .Level = BreadcrumbLevel::Info,
                          .Category = "",
                          .Type = "",
                          .Data = {{"context", "Door"}},
                          .Timestamp = MakeUtc(2026, 12, 26, 9, 59, 59, 5)}};
    event.Environment = "staging";
    event.Release = "1.0";
    return event;
}

class TemporaryFolder {
public:
    // Only picks a name and creates nothing. The process id separates test programs running side
    // by side, and the counter separates folders within one program.
    TemporaryFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("korvo-log-tests-" + std::to_string(::getpid()) + "-" + std::to_string(++_counter))) {}
    ~TemporaryFolder() {
        // The overload with an error code reports a failure instead of throwing, which a
        // destructor must not do. A folder that was never created is no error either.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    static inline std::atomic<int> _counter{0};
    std::filesystem::path _path;
};

// A line that is not valid JSON throws and so fails the test; a missing file gives an empty list,
// which the callers' size checks catch.
std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(FileReportTransportTest, WritesOneJsonLinePerReportInTheWireFormat) {
    TemporaryFolder folder;
    // Neither the temporary folder nor "nested" exists yet, so the transport has to create both.
    const auto path = folder.Path() / "nested" / "ErrorReports.jsonl";
    FileReportTransport transport(path.string());
    transport.SendEvent(SampleEvent("first"));
    // The bytes 0xff and 0xfe cannot occur in UTF-8, and the JSON library's default dump throws on
    // them. The report must still become one line that parses.
    transport.SendEvent(SampleEvent(std::string("second \xff\xfe not utf-8")));
    transport.SendUserFeedback(
        {.EventId = "0123456789abcdef0123456789abcdef", .Name = "", .Email = "ada@example.org", .Comments = "stuck"});

    const auto lines = ReadJsonLines(path);
    ASSERT_EQ(lines.size(), 3u);
    const nlohmann::json& event = lines[0];
    EXPECT_EQ(event["event_id"], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(event["timestamp"], "2026-12-26T10:00:00.123Z");
    EXPECT_EQ(event["platform"], "native");
    EXPECT_EQ(event["level"], "error");
    EXPECT_EQ(event["exception"]["values"][0]["type"], "std::runtime_error");
    EXPECT_EQ(event["exception"]["values"][0]["value"], "first");
    EXPECT_EQ(event["tags"], (nlohmann::json{{"context", "Door"}, {"server", "staging"}}));
    // No email key: the sample user's address is empty.
    EXPECT_EQ(event["user"], (nlohmann::json{{"id", "u1"}, {"username", "ada"}}));
    EXPECT_EQ(event["environment"], "staging");
    EXPECT_EQ(event["release"], "1.0");
    const nlohmann::json& crumb = event["breadcrumbs"]["values"][0];
    EXPECT_EQ(crumb["timestamp"], "2026-12-26T09:59:59.005Z");
    EXPECT_EQ(crumb["message"], "before");
    EXPECT_EQ(crumb["level"], "info");
    EXPECT_EQ(crumb["data"]["context"], "Door");
    EXPECT_FALSE(crumb.contains("category"));
    // The text of this report is in its exception, so there is no message key beside it.
    EXPECT_FALSE(event.contains("message"));

    EXPECT_EQ(lines[1]["event_id"], "0123456789abcdef0123456789abcdef");
    // Feedback goes into the same file as the reports and is told apart by its type. Name was
    // empty, so it has no key.
    EXPECT_EQ(lines[2], (nlohmann::json{{"type", "user_report"},
                                        {"event_id", "0123456789abcdef0123456789abcdef"},
                                        {"email", "ada@example.org"},
                                        {"comments", "stuck"}}));
}

TEST(FileReportTransportTest, AFileThatCannotBeWrittenIsAWarningNotAFailure) {
    RecordingLogHandler console;
    Platform::Log::ScopedLogHandler installed(console);
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path());
    // A plain file takes the folder's name, so creating the folder fails whatever rights the user
    // has. The temporary stream closes at the end of this statement, before the transport tries.
    std::ofstream(folder.Path() / "occupied") << "a file where the folder should be";
    FileReportTransport transport((folder.Path() / "occupied" / "ErrorReports.jsonl").string());
    transport.SendEvent(SampleEvent("lost"));
    // One warning is all that the loss leaves behind; an exception out of SendEvent would have
    // failed the test earlier.
    EXPECT_EQ(console.Lines(LogType::Warning).size(), 1u);
}

// The service's end on 127.0.0.1: records what the store and envelope endpoints get.
class FakeReportService {
public:
    struct Received {
        std::string Path;
        std::string Auth;
        std::string ContentType;
        std::string Body;
    };

    FakeReportService() {
        // Status is read anew for each request, so a test can change the answer after the server
        // is set up. The lambda holds this, so the service object must stay where it was built.
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            response.status = Status;
            response.set_content(R"({"id":"ok"})", "application/json");
        };
        Server.Post("/api/42/store/", answer);
        Server.Post("/api/42/envelope/", answer);
    }
    // The parts of this address come back in the requests: 42 in the endpoint paths above,
    // publickey in the auth header.
    std::string Dsn() const { return "http://publickey@127.0.0.1:" + std::to_string(Server.Port()) + "/42"; }
    std::vector<Received> Requests() const {
        std::vector<Received> received;
        for (const auto& request : Server.Requests()) {
            received.push_back({request.Path, request.HeaderValueIgnoringCase("X-Sentry-Auth"),
                                request.HeaderValueIgnoringCase("Content-Type"), request.Body});
        }
        return received;
    }

    // Atomic because a test may write it while the server is answering a request.
    std::atomic<int> Status{200};
    LoopbackHttpServer Server;
};

class HttpReportTransportTest : public testing::Test {
protected:
    // A delivery still in flight when the test ends is cancelled with its transport; its
    // outcome arrives from the HTTP client's thread through the loop. Waiting for it
    // here means the client is released on the main thread while the loop still runs,
    // not by its own thread after the loop is gone.
    void TearDown() override {
        // A count of 1 means that only the fixture still holds the client. Transports made in a
        // test body are gone by now, so any further holder is a delivery that has not finished.
        EXPECT_TRUE(Loop.PumpUntil([this] { return Http.use_count() == 1; })) << "a delivery never ended";
    }

    std::unique_ptr<IErrorReportTransport> MakeTransport() {
        SentryOptions options;
        options.Dsn = Service.Dsn();
        // The folder matters only to the file transport, which is not chosen when the address is
        // usable and a client is given.
        return ErrorReportTransportFactory::Create(options, "/unused", Http);
    }

    // The service outlives the loop: deliveries still finishing when a test ends hold the
    // HTTP client (and its kept-alive connection) until the loop has drained.
    FakeReportService Service;
    RecordingLogHandler Console;
    Platform::Log::ScopedLogHandler ConsoleInstalled{Console};
    SteppedLoop Loop;
    // Declared after Loop and so released before it.
    std::shared_ptr<Platform::Http::CurlHttpClient> Http = std::make_shared<Platform::Http::CurlHttpClient>();
};

TEST_F(HttpReportTransportTest, AReportReachesTheStoreEndpointWithTheAuthHeader) {
    // The client's own options stay empty: the address is needed by the transport alone.
    ErrorReportClient client(SentryOptions{}, MakeTransport());
    const std::string id = client.CaptureMessage("over the wire", SentryLevel::Warning);
    // CaptureMessage returns before delivery, so without pumping the loop the request list could
    // still be empty.
    ASSERT_TRUE(Loop.PumpUntil([&] { return !Service.Requests().empty(); }));

    const auto received = Service.Requests().at(0);
    EXPECT_EQ(received.Path, "/api/42/store/");
    EXPECT_EQ(received.Auth, std::string("Sentry sentry_version=7, sentry_client=") + HttpReportTransport::ClientName +
                                 ", sentry_key=publickey");
    EXPECT_EQ(received.ContentType, "application/json");
    const auto body = nlohmann::json::parse(received.Body);
    EXPECT_EQ(body["event_id"], id);
    // The text is wrapped in an object under "formatted" and not sent as a bare string.
    EXPECT_EQ(body["message"]["formatted"], "over the wire");
    EXPECT_EQ(body["level"], "warning");
}

TEST_F(HttpReportTransportTest, AReportCapturedOffTheMainThreadIsSentFromTheMainThread) {
    auto transport = MakeTransport();
    std::thread worker([&] { transport->SendEvent(SampleEvent("from a worker")); });
    worker.join();
    // The worker has ended but the loop has not run yet. A request here would mean that the report
    // did not wait for the main thread.
    EXPECT_TRUE(Service.Requests().empty());
    ASSERT_TRUE(Loop.PumpUntil([&] { return !Service.Requests().empty(); }));
    EXPECT_EQ(nlohmann::json::parse(Service.Requests().at(0).Body)["exception"]["values"][0]["value"], "from a worker");
}

TEST_F(HttpReportTransportTest, FeedbackGoesInAnEnvelopeOfOneUserReport) {
    auto transport = MakeTransport();
    transport->SendUserFeedback(
        {.EventId = "0123456789abcdef0123456789abcdef", .Name = "", .Email = "ada@example.org", .Comments = "stuck"});
    ASSERT_TRUE(Loop.PumpUntil([&] { return !Service.Requests().empty(); }));

    const auto received = Service.Requests().at(0);
    EXPECT_EQ(received.Path, "/api/42/envelope/");
    EXPECT_EQ(received.ContentType, "application/x-sentry-envelope");
    // The body is read as three lines: a header with the report's id, an item header with type and
    // length, and the payload.
    std::istringstream envelope(received.Body);
    std::string header, itemHeader, payload;
    std::getline(envelope, header);
    std::getline(envelope, itemHeader);
    std::getline(envelope, payload);
    EXPECT_EQ(nlohmann::json::parse(header)["event_id"], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(nlohmann::json::parse(itemHeader)["type"], "user_report");
    // getline strips the line break, so the length counts the payload's bytes without it.
    EXPECT_EQ(nlohmann::json::parse(itemHeader)["length"], payload.size());
    // There is no type key in the payload, unlike in the file's form, because the item header
    // already carries it.
    EXPECT_EQ(nlohmann::json::parse(payload), (nlohmann::json{{"event_id", "0123456789abcdef0123456789abcdef"},
                                                              {"email", "ada@example.org"},
                                                              {"comments", "stuck"}}));
}

TEST_F(HttpReportTransportTest, ARefusedReportIsAWarningThatNamesNoSecret) {
    Service.Status = 500;
    auto transport = MakeTransport();
    transport->SendEvent(SampleEvent("refused"));
    // Waits for the warning, not for the request: the server records the request before the
    // refusal has come back through the loop.
    ASSERT_TRUE(Loop.PumpUntil([&] { return !Console.Lines(LogType::Warning).empty(); }));

    // The whole text is compared, so neither the address nor the key can be part of it.
    EXPECT_EQ(Console.Lines(LogType::Warning).at(0).Message, "Error report refused by the service: HTTP 500");
    EXPECT_TRUE(Console.Exceptions().empty());
    // The log handler turns error lines into reports, so a refusal logged as an error could cause
    // a further report, which might be refused in turn.
    EXPECT_TRUE(Console.Lines(LogType::Error).empty());
}

TEST(ErrorReportTransportFactoryTest, PicksTheServiceOnlyForAUsableAddress) {
    RecordingLogHandler console;
    Platform::Log::ScopedLogHandler installed(console);
    auto http = std::make_shared<Platform::Http::CurlHttpClient>();
    struct Case {
        const char* Dsn;
        bool WithHttp;
        bool ExpectHttp;
        std::size_t Warnings;
    };
    // An empty address means the file without a warning, since nothing was asked for. An address
    // without its last part, or a good one without an HTTP client, falls back to the file with one
    // warning.
    for (const Case& c :
         {Case{"", true, false, 0}, Case{"https://secretkey@host/1", true, true, 0},
          Case{"https://secretkey@host", true, false, 1}, Case{"https://secretkey@host/1", false, false, 1}}) {
        SentryOptions options;
        options.Dsn = c.Dsn;
        // The console collects lines over all cases, so each case is judged by how many it adds.
        const std::size_t warningsBefore = console.Lines(LogType::Warning).size();
        auto transport = ErrorReportTransportFactory::Create(options, "/data", c.WithHttp ? http : nullptr);
        EXPECT_EQ(dynamic_cast<HttpReportTransport*>(transport.get()) != nullptr, c.ExpectHttp) << c.Dsn;
        if (auto* file = dynamic_cast<FileReportTransport*>(transport.get())) {
            EXPECT_EQ(file->Path(), "/data/ErrorReports.jsonl");
        }
        EXPECT_EQ(console.Lines(LogType::Warning).size() - warningsBefore, c.Warnings) << c.Dsn;
    }
    // Covers the warnings of all cases together: they may say that an address is unusable but must
    // not quote the key in it.
    for (const auto& entry : console.Entries()) EXPECT_EQ(entry.Message.find("secretkey"), std::string::npos);
}

// The console line of each report says where it went: one kept in the local file (no
// service address) names the file and the file holds it; one sent keeps the service's line.
TEST(ErrorReportConsoleLineTest, AReportKeptInTheLocalFileIsLoggedAsKeptThereNotAsSent) {
    RecordingLogHandler console;
    Platform::Log::ScopedLogHandler installed(console);
    TemporaryFolder folder;
    auto transport = ErrorReportTransportFactory::Create(SentryOptions{}, folder.Path().string(), nullptr);
    // Has to be read here, because the transport is moved into the client below.
    const std::string file = transport->LocalFile();
    EXPECT_EQ(file, (folder.Path() / "ErrorReports.jsonl").string());
    auto client = std::make_shared<ErrorReportClient>(SentryOptions{}, std::move(transport));
    LoggerFactory loggers(LoggerFactoryOptions{}, client);
    SentryRuntimeConfiguration configuration;
    configuration.Configure(client, loggers);

    Platform::Log::Debug::LogError("the tower fell");

    const auto lines = console.Lines(LogType::Log);
    // The error itself reaches the console as a logged exception, so the one plain line is the
    // report's text.
    ASSERT_EQ(lines.size(), 1u);
    // The groups are the id, the file path and the message. The path group is lazy and ends at the
    // first colon followed by a space, so a colon later in the message does not stretch it.
    const std::regex kept("^Error report ([0-9a-f]{32}) \\(error\\) kept in (.+?): (.+)$");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0].Message, match, kept)) << lines[0].Message;
    EXPECT_EQ(match[2].str(), file);
    EXPECT_NE(match[3].str().find("the tower fell"), std::string::npos) << lines[0].Message;
    const auto written = ReadJsonLines(file);
    ASSERT_EQ(written.size(), 1u);
    // The id on the console leads to the matching line in the file.
    EXPECT_EQ(written[0]["event_id"], match[1].str());
    EXPECT_FALSE(written[0].contains("kept_in")) << "where it is kept is no part of the report";
    // "Sentry event" opens the line of a report sent to the service, as the next test shows, so it
    // must not appear for one kept locally.
    for (const auto& entry : console.Entries()) EXPECT_EQ(entry.Message.find("Sentry event"), std::string::npos);
}

TEST_F(HttpReportTransportTest, AReportForTheServiceKeepsTheSentLine) {
    auto client = std::make_shared<ErrorReportClient>(SentryOptions{}, MakeTransport());
    std::string line;
    client->SetBeforeSend([&line](SentryEvent event) -> std::optional<SentryEvent> {
        // The text is taken inside the hook, at the point where the report is final but not yet
        // handed to the transport.
        line = event.ToString();
        return event;
    });
    const std::string id = client->CaptureMessage("over the wire", SentryLevel::Warning);
    ASSERT_TRUE(Loop.PumpUntil([&] { return !Service.Requests().empty(); }));
    // The id that CaptureMessage returns is the one the hook saw, so it is assigned before the
    // hook runs.
    EXPECT_EQ(line, "Sentry event " + id + " (warning): over the wire");
}

}  // namespace
}  // namespace Game::Logs
