/*
 * Runs GraphQlHttpClient, resolved from a container, against a loopback HTTP server and checks
 * what is sent, what comes back and when a failed attempt is repeated. The fixture shares its
 * config, auth service and recording HTTP client with the container, so a test can change a
 * setting or a credential between calls and even between two attempts of one call. Results arrive
 * only while the engine is stepped, so tests pump frames until the task is complete before they
 * read it. Attempts are counted from up to three sides: requests the server saw, requests the HTTP
 * client sent, and failures handed to onRetry.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/HandlerGate.h"
#include "Platform/Testing/RecordingHttpClient.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/GraphQl/GraphQlClient.h"
#include "game/platformdata/api/GraphQl/GraphQlHttpClient.h"
#include "game/platformdata/tests/GraphQl/LoopbackGraphQlServer.h"

namespace Game::PlatformData {
namespace {

using Auth::Testing::FakeAuthCollection;
using Auth::Testing::FakeAuthService;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Testing::RecordingHttpClient;
using Testing::LoopbackGraphQlServer;

class EchoData : public GraphQlQueryData {
public:
    std::optional<std::string> Echo;
};
KORVO_JSON_MEMBERS(EchoData, Platform::Json::Member("echo", &EchoData::Echo))

class EchoParameters : public GraphQlParameters {
public:
    std::optional<std::string> UserId;
    std::int32_t Count = 0;
    // Stays unset in these tests, so that the body shows how an empty optional is sent: as null,
    // not left out.
    std::optional<std::string> Missing;
};
// ExpectedBody has the keys in this same order and is compared as text, so the two must change
// together.
KORVO_JSON_MEMBERS(EchoParameters, Platform::Json::Member("userId", &EchoParameters::UserId),
                   Platform::Json::Member("count", &EchoParameters::Count),
                   Platform::Json::Member("missing", &EchoParameters::Missing))

// Remembers the thread that read it.
class ThreadProbeData : public GraphQlQueryData {
public:
    std::thread::id ReadOn;
};
// Ignores the document. Its one effect is to note the thread on which an answer is converted,
// which the worker thread test compares with the main thread.
void from_json(const Platform::Json::Document&, ThreadProbeData& value) { value.ReadOn = std::this_thread::get_id(); }

using EchoResponse = Base::Results::APIResponse<std::shared_ptr<EchoData>>;

// Holds no quotes, backslashes or line breaks, so ExpectedBody can paste it into JSON without
// escaping it.
constexpr const char* EchoDocument = "query Echo($userId: ID!) { echo(userId: $userId) }";
constexpr const char* UnauthorizedBody =
    R"({"errors":[{"errorType":"UnauthorizedException","message":"You are not authorized to make this call."}]})";
constexpr const char* UnavailableBody = R"({"errors":[{"message":"Service unavailable"}]})";

EchoParameters Variables() {
    EchoParameters variables;
    variables.UserId = "u-\xc3\xbc";  // u-ü: sent as UTF-8, not escaped
    variables.Count = 2;
    return variables;
}

// The exact bytes of a request made from Operation() and Variables(): query first, then the
// variables, without white space between JSON tokens. Comparing text instead of parsed JSON also
// catches changes in key order, in escaping and in the treatment of unset members.
const std::string ExpectedBody = std::string(R"({"query":")") + EchoDocument + R"(","variables":{"userId":"u-)" +
                                 "\xc3\xbc" + R"(","count":2,"missing":null}})";

// The defaults describe an operation that may be resent, so a test that wants a failure to stay
// single has to turn retries off or choose an answer that is not retried.
GraphQlRequestInfo Operation(GraphQlAuthType authType = GraphQlAuthType::ApiKey, bool isRetryable = true) {
    GraphQlRequestInfo info;
    info.AuthType = authType;
    info.Query = EchoDocument;
    info.IsRetryable = isRetryable;
    return info;
}

class GraphQlHttpClientTest : public testing::Test {
protected:
    // The config is filled in before the container is built, and the instances registered are the
    // very ones the members point to. Later changes through Config or AuthService therefore reach
    // the client without resolving it again.
    GraphQlHttpClientTest() {
        Config->Database = std::make_shared<DatabaseConfig>();
        Config->Database->GraphQlEndpoint = Server.Endpoint();
        Config->Database->AppSyncAPIKey = "api-key-1";
        AuthService->Token = "id-token-1";

        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(Config);
        // The collection wraps the same AuthService the tests hold, so setting its Token between
        // two attempts changes what the next attempt reads.
        builder.RegisterInstance(std::make_shared<FakeAuthCollection>(AuthService))
            .As<Auth::IAuthenticationServiceCollection>();
        builder.RegisterInstance(Http).As<Platform::Http::IHttpClient>();
        builder.Register<GraphQlHttpClient>(Platform::Di::Lifetime::Singleton).As<IGraphQlHttpClient>();
        builder.Register<GraphQlClient>(Platform::Di::Lifetime::Singleton).As<IGraphQlClient>();
        Container = builder.Build();
        Client = Container->Resolve<IGraphQlHttpClient>();
    }
    ~GraphQlHttpClientTest() override {
        // The HTTP client posts to the frame loop: it goes before the engine.
        Client.reset();
        Container.reset();
    }

    // The exchange runs on the HTTP client's thread: frames pass until it is back.
    bool StepUntil(const std::function<bool()>& done) { return Engine.PumpUntil(done, 1.0 / 60.0); }

    // Pumps frames until the task is complete and only then takes its result. If the pumping gives
    // up, it throws, so a call that never ends fails its test with a clear message. A faulted task
    // rethrows from GetResult, so a test that wants to look at the fault first has to pump for
    // itself.
    template <typename T>
    T Await(Task<T>& task) {
        if (!StepUntil([&] { return task.IsCompleted(); })) throw std::runtime_error("the query never completed");
        return task.GetResult();
    }

    // Sends the echo operation and records every onRetry result, and when it came.
    Task<EchoResponse> Query(GraphQlRequestInfo operation, bool autoRetry = true,
                             Platform::Async::CancellationToken token = {}) {
        // The empty braces leave out the progress sink. Each failure adds one entry to both
        // vectors, so Retries[i] and RetryTimes[i] belong together. Tests that clear Retries
        // between rows leave RetryTimes growing, which breaks that pairing, so the times are used
        // only in tests that make a single call.
        return Client->QueryAsync<EchoData>(
            std::move(operation), Variables(), token, {},
            [this](const EchoResponse& failed) {
                Retries.push_back(failed);
                // Taken from the recording client, because the pause tests subtract it from that
                // client's SentAt values.
                RetryTimes.push_back(RecordingHttpClient::Now());
            },
            autoRetry);
    }

    // Static because it runs in the initialiser of Engine, before the other members exist.
    static Platform::Engine::EngineOptions BatchMode() {
        Platform::Engine::EngineOptions options;
        options.BatchMode = true;
        return options;
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the HTTP
    // client and the server. The constructor body can ask Server for its endpoint because the
    // members are complete by then.
    Platform::Testing::SteppedEngine Engine{BatchMode()};
    LoopbackGraphQlServer Server;
    Platform::Testing::HandlerGate ServerGate;
    std::shared_ptr<CloudConfig> Config = std::make_shared<CloudConfig>();
    std::shared_ptr<FakeAuthService> AuthService = std::make_shared<FakeAuthService>();
    std::shared_ptr<RecordingHttpClient> Http = std::make_shared<RecordingHttpClient>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<IGraphQlHttpClient> Client;
    std::vector<EchoResponse> Retries;
    std::vector<double> RetryTimes;  // the frame loop's real time at each onRetry
};

TEST_F(GraphQlHttpClientTest, SendsThePostWithTheHeaderOfEachAuthType) {
    struct Case {
        GraphQlAuthType AuthType;
        const char* Header;
        const char* Value;
        const char* Absent;
    };
    Server.Respond(200, R"({"data":{"echo":"back"}})");
    // Set after the client was resolved: the check on the sent request shows that the limits are
    // read for a call and not kept from construction.
    Config->Database->ConnectTimeoutSeconds = 7;
    Config->Database->StalledTransferSeconds = 11;
    // The bearer token goes out bare, with no scheme word before it. Each row also names the
    // header of the other type, which must be missing, so that a request carries one credential
    // and not both.
    const Case cases[] = {{GraphQlAuthType::ApiKey, "x-api-key", "api-key-1", "Authorization"},
                          {GraphQlAuthType::AuthorizationBearer, "Authorization", "id-token-1", "x-api-key"}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Header);
        Task<EchoResponse> task = Query(Operation(c.AuthType));
        const EchoResponse result = Await(task);
        ASSERT_TRUE(result.Success()) << result.Error().value_or("");
        ASSERT_NE(result.Data(), nullptr);
        EXPECT_EQ(result.Data()->Echo, "back");

        const auto requests = Server.Requests();
        // The server keeps its requests across rows, so the expected total grows by one each time.
        // The assertion evaluates its arguments once, so the increment happens once.
        ASSERT_EQ(requests.size(), ++sent);
        const auto& request = requests.back();
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Path, "/graphql");
        EXPECT_EQ(request.Body, ExpectedBody);
        EXPECT_EQ(request.HeaderValues("Content-Type"), std::vector<std::string>{"application/json"});
        // Comparing with a list of one value also proves that the header is not sent twice.
        EXPECT_EQ(request.HeaderValues(c.Header), std::vector<std::string>{c.Value});
        EXPECT_FALSE(request.HasHeaderIgnoringCase(c.Absent));
        ASSERT_EQ(Http->Sent().size(), sent);
        EXPECT_EQ(Http->Sent().back().Request.ConnectTimeoutSeconds, 7);
        EXPECT_EQ(Http->Sent().back().Request.StalledTransferSeconds, 11);
    }
    EXPECT_TRUE(Retries.empty());
}

TEST_F(GraphQlHttpClientTest, EachAttemptReadsTheTokenAnewAndASuccessEndsTheRetries) {
    // The answer depends on the token: 503 until id-token-2 arrives, then 200. A client that read
    // the token once for the whole call would fail on every attempt.
    Server.Respond([](const httplib::Request& request, httplib::Response& response) {
        const bool refreshed = request.get_header_value("Authorization") == "id-token-2";
        response.status = refreshed ? 200 : 503;
        response.set_content(refreshed ? R"({"data":{"echo":"ok"}})" : UnavailableBody, "application/json");
    });
    // Calls the client directly because its callback has to change the token. The first attempt
    // sends id-token-1 and gets 503, the callback stores id-token-2, and the second attempt
    // succeeds. The callback must therefore run before the next attempt reads its token.
    Task<EchoResponse> task = Client->QueryAsync<EchoData>(Operation(GraphQlAuthType::AuthorizationBearer), Variables(),
                                                           {}, {}, [this](const EchoResponse& failed) {
                                                               Retries.push_back(failed);
                                                               AuthService->Token = "id-token-2";
                                                           });
    const EchoResponse result = Await(task);

    ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    EXPECT_EQ(result.Data()->Echo, "ok");
    EXPECT_EQ(Server.RequestCount(), 2u);
    EXPECT_EQ(Retries.size(), 1u);
}

TEST_F(GraphQlHttpClientTest, TheAttemptCountFollowsTheSettingTheCallerAndTheOperation) {
    struct Case {
        const char* Name;
        std::uint32_t QueryRetryTimes;
        bool AutoRetry;
        bool IsRetryable;
        std::size_t Attempts;
    };
    // A call makes 1 + QueryRetryTimes attempts if both the caller and the operation allow
    // retries, otherwise exactly one. Two retries give three attempts; three retries with either
    // flag off give one. The callback count equals the attempts even in rows without a resend,
    // because it reports failures and not upcoming retries.
    const Case cases[] = {
        {"no retries configured", 0, true, true, 1},
        {"two retries", 2, true, true, 3},
        {"caller asks for no retry", 3, false, true, 1},
        {"operation that must not be resent", 3, true, false, 1},
        {"neither", 3, false, false, 1},
    };
    Server.Respond(500, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Config->Database->QueryRetryTimes = c.QueryRetryTimes;
        const std::size_t before = Server.RequestCount();
        Retries.clear();
        Task<EchoResponse> task = Query(Operation(GraphQlAuthType::ApiKey, c.IsRetryable), c.AutoRetry);
        const EchoResponse result = Await(task);
        EXPECT_EQ(result.Error(), "GraphQL request failed with HTTP status 500");
        EXPECT_EQ(Server.RequestCount() - before, c.Attempts);
        EXPECT_EQ(Retries.size(), c.Attempts);
    }
}

TEST_F(GraphQlHttpClientTest, ARetryCountThatWrapsToNoAttemptSendsNothing) {
    // One attempt plus 4294967295 retries wraps to 0 in 32 bits. The call then ends without an
    // exchange, so there is no failure to report to onRetry and the result carries a fixed text of
    // its own.
    Config->Database->QueryRetryTimes = std::numeric_limits<std::uint32_t>::max();
    Task<EchoResponse> task = Query(Operation());
    const EchoResponse result = Await(task);
    EXPECT_FALSE(result.Success());
    EXPECT_FALSE(result.Cancelled());
    EXPECT_EQ(result.Error(), "Query failed after all retries");
    EXPECT_EQ(Server.RequestCount(), 0u);
    EXPECT_TRUE(Retries.empty());
}

// Only a failed exchange that another attempt could end differently is sent again: a
// transfer that failed, a server failure (5xx), 408 and 429. Every attempt sends the same
// bytes, and onRetry sees every failure, the last one too.
TEST_F(GraphQlHttpClientTest, AFailedAnswerIsRetriedOnlyWhenAnotherAttemptCouldEndDifferently) {
    struct Case {
        const char* Name;
        int Status;
        const char* Body;
        const char* Error;  // exact, or the start of the JSON reader's message
        bool Prefix;
        std::size_t Attempts;
    };
    // Read into a record, "data" of an error is copied level by level on the worker's stack.
    const std::string nested =
        R"({"errors":[{"message":"deep","data":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}";
    // QueryRetryTimes keeps its default here, and four attempts mean one send and three retries.
    // The status decides, not the body: the same kind of error text is final under 200 and 401 but
    // retried under 500 and 503. The table stores nested.c_str(), so the string has to outlive it.
    // Its 100000 brackets must be refused by the depth limit of 64 instead of being copied
    // recursively.
    const Case cases[] = {
        {"401 not authorized", 401, UnauthorizedBody, "You are not authorized to make this call.", false, 1},
        {"400 with a validation error", 400,
         R"({"errors":[{"message":"[{\"path\":[\"email\"],\"message\":\"is invalid\"}]"}]})", "Email: is invalid",
         false, 1},
        {"404 without body", 404, "", "GraphQL request failed with HTTP status 404", false, 1},
        {"204 without body", 204, "", "GraphQL request failed with HTTP status 204", false, 1},
        {"200 with data and errors", 200, R"({"data":{"echo":"partial"},"errors":[{"message":"Name is taken"}]})",
         "Name is taken", false, 1},
        {"200 with a validation error", 200,
         R"({"errors":[{"message":"[{\"path\":[\"email\",\"address\"],\"message\":\"is invalid\"}]"}]})",
         "Email,Address: is invalid", false, 1},
        {"200 with a two-line message", 200, R"({"errors":[{"message":"first\r\nsecond"},{"message":"third"}]})",
         "first;second\nthird", false, 1},
        {"200 with malformed JSON", 200, R"({"data":{"echo":)", "[json.exception.parse_error.101] parse error", true,
         1},
        {"200 with a JSON null", 200, "null", "Expected a GraphQL response object, got null", false, 1},
        {"200 nested past reason", 200, nested.c_str(), "The JSON text nests deeper than 64 levels", false, 1},
        {"500 with a GraphQL error body", 500, R"({"errors":[{"message":"Internal"}]})", "Internal", false, 4},
        {"502 without body", 502, "", "GraphQL request failed with HTTP status 502", false, 4},
        {"503 with a GraphQL error body", 503, UnavailableBody, "Service unavailable", false, 4},
        {"408 request timeout", 408, "", "GraphQL request failed with HTTP status 408", false, 4},
        {"429 too many requests", 429, "", "GraphQL request failed with HTTP status 429", false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Server.Respond(c.Status, c.Body);
        const std::size_t before = Server.RequestCount();
        Retries.clear();
        Task<EchoResponse> task = Query(Operation());
        const EchoResponse result = Await(task);
        EXPECT_FALSE(result.Success());
        EXPECT_FALSE(result.Cancelled());
        EXPECT_EQ(result.Data(), nullptr);
        const std::string error = result.Error().value_or("");
        // With start position 0, rfind can match only at the very beginning: it returns 0 if the
        // text starts with the prefix and npos otherwise. The prefix form serves the parse error,
        // where only the start of the message is fixed.
        if (c.Prefix) EXPECT_EQ(error.rfind(c.Error, 0), 0u) << error;
        else EXPECT_EQ(error, c.Error);
        const auto requests = Server.Requests();
        ASSERT_EQ(requests.size() - before, c.Attempts);
        // Starts at before, because earlier rows left their requests in the same list.
        for (std::size_t i = before; i < requests.size(); ++i) EXPECT_EQ(requests[i].Body, ExpectedBody);
        ASSERT_EQ(Retries.size(), c.Attempts);
        // The server repeats one answer within a row, so each reported failure must have the same
        // text as the final result.
        for (const auto& failed : Retries) EXPECT_EQ(failed.Error(), result.Error());
    }
}

TEST_F(GraphQlHttpClientTest, ServerFailuresAreRetriedAfterPausesThatGrowUpToTheMaximum) {
    // With a first pause of 0.5 s and a factor of 2 the pauses would be 0.5, 1, 2 and 4 s; the
    // maximum cuts the last two to 1.5 s. Four retries make five sends and five failures, and the
    // fifth failure is followed by no pause.
    Config->Database->QueryRetryTimes = 4;
    Config->Database->RetryInitialDelaySeconds = 0.5;
    Config->Database->RetryDelayFactor = 2;
    Config->Database->RetryMaxDelaySeconds = 1.5;
    Server.Respond(503, UnavailableBody);
    constexpr double FrameSeconds = 0.05;
    Task<EchoResponse> task = Query(Operation());
    ASSERT_TRUE(Engine.PumpUntil([&] { return task.IsCompleted(); }, FrameSeconds));
    EXPECT_EQ(task.GetResult().Error(), "Service unavailable");

    const double expected[] = {0.5, 1.0, 1.5, 1.5};
    ASSERT_EQ(Http->Sent().size(), 5u);
    ASSERT_EQ(RetryTimes.size(), 5u);
    for (std::size_t retry = 0; retry < 4; ++retry) {
        SCOPED_TRACE(retry);
        // The pause starts with the failure and ends at the first frame past it.
        const double pause = Http->Sent()[retry + 1].SentAt - RetryTimes[retry];
        // A pause can end only on a frame, so it may run over by up to one frame of 0.05 s: the
        // first resend is accepted from 0.5 to 0.55 s after the failure. The tiny margin absorbs
        // floating-point rounding.
        EXPECT_GE(pause, expected[retry] - 1e-9);
        EXPECT_LE(pause, expected[retry] + FrameSeconds + 1e-9);
    }
}

TEST_F(GraphQlHttpClientTest, ARequestTheServerHoldsFailsAtTheStallLimitAndIsRetriedAfterAPause) {
    Config->Database->StalledTransferSeconds = 0.2;
    Config->Database->RetryInitialDelaySeconds = 2;
    // Atomic because the handler runs on the server's threads and not on the test's.
    std::atomic<int> arrived{0};
    Server.Respond([this, &arrived](const httplib::Request&, httplib::Response& response) {
        if (++arrived == 1) ServerGate.WaitInside();  // the first attempt is never answered
        response.set_content(R"({"data":{"echo":"second"}})", "application/json");
    });
    Task<EchoResponse> task = Query(Operation());
    // Waits for the first failure instead of the whole task, since the next checks look at the
    // state between two attempts.
    ASSERT_TRUE(StepUntil([this] { return !Retries.empty(); }));
    EXPECT_FALSE(Retries[0].Cancelled());
    EXPECT_EQ(Retries[0].Error(), "The transfer stalled: nothing was sent or received for 0.2 seconds");

    // No second attempt until the pause is over on the frame loop's clock.
    Engine.Steps(95);  // 1.9 s
    // At 1.9 s of a 2 s pause the first request must still be the only one. The later check on
    // SentAt covers the other side: the second request leaves no earlier than 2 s after the
    // failure.
    EXPECT_EQ(Http->Sent().size(), 1u);
    EXPECT_FALSE(task.IsCompleted());
    const EchoResponse result = Await(task);
    ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    EXPECT_EQ(result.Data()->Echo, "second");
    ASSERT_EQ(Http->Sent().size(), 2u);
    EXPECT_GE(Http->Sent()[1].SentAt - RetryTimes[0], 2.0 - 1e-9);
    EXPECT_EQ(Server.RequestCount(), 2u);
    EXPECT_EQ(Retries.size(), 1u);
}

// Every byte restarts the stall clock: only the limit on the whole exchange ends an
// answer that trickles in a byte at a time. Such a failure is the transport's, and retried.
TEST_F(GraphQlHttpClientTest, AnAnswerThatTricklesFailsAtTheWholeExchangeLimitAndIsRetried) {
    // The stall limit is longer than the whole-exchange limit, and a byte comes about every 10 ms,
    // so the 0.3 s limit is the one that ends the exchange. One retry without a pause keeps the
    // test short and still shows that this failure is resent.
    Config->Database->StalledTransferSeconds = 0.5;
    Config->Database->RequestTimeoutSeconds = 0.3;
    Config->Database->QueryRetryTimes = 1;
    Config->Database->RetryInitialDelaySeconds = 0;
    Server.Respond([](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
            // Thirty seconds in all, then a whole answer: a client without the limit
            // succeeds late instead of hanging the test.
            if (offset == 0) return sink.write(R"({"data":{"echo":")", 17);
            // offset is the number of body bytes already sent: 17 after the opening piece, then
            // one more after each sleep of 10 ms. It takes 2983 blanks to reach 3000 and this
            // closing piece, which completes valid JSON.
            if (offset >= 3000) {
                sink.write(R"("}})", 3);
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return sink.write(" ", 1);
        });
    });
    Task<EchoResponse> task = Query(Operation());
    const EchoResponse result = Await(task);
    EXPECT_FALSE(result.Success());
    EXPECT_FALSE(result.Cancelled());
    // Looks for a fragment only, because the rest of the sentence is the transport's own wording.
    EXPECT_NE(result.Error().value_or("").find("timed out"), std::string::npos) << result.Error().value_or("");
    EXPECT_EQ(Server.RequestCount(), 2u);
    ASSERT_EQ(Retries.size(), 2u);
    ASSERT_EQ(Http->Sent().size(), 2u);
    EXPECT_EQ(Http->Sent()[0].Request.TimeoutSeconds, 0.3);
}

// An answer is taken up to the limit and no further, whether its length is declared or
// not, and it is not asked for again: it would be as long the next time.
TEST_F(GraphQlHttpClientTest, AnAnswerLongerThanTheLimitFailsOnceWithoutBeingHeld) {
    // The three sizes lie far apart on purpose: pieces of 16 KiB, a limit of 64 KiB and a stream
    // of 256 MiB. The limit shows whether reading stops early, and the end of the stream keeps a
    // client without a limit from hanging the test.
    constexpr std::size_t Limit = 64 * 1024;
    constexpr std::size_t Piece = 16 * 1024;
    constexpr std::size_t Endless = 256 * 1024 * 1024;
    Config->Database->MaxResponseBytes = Limit;
    // Counts the bytes handed to the sink; written on a server thread and read by the test, hence
    // atomic.
    std::atomic<std::size_t> streamed{0};
    // The wrapper adds 20 bytes to the 65536 of the value, so the body is 65556 bytes long and
    // only just past the limit.
    const std::string declared = R"({"data":{"echo":")" + std::string(Limit, 'x') + R"("}})";
    const auto endless = [&streamed](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/json", [&streamed](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= Endless) {
                    sink.done();
                    return true;
                }
                const std::string piece = offset == 0 ? std::string(R"({"data":{"echo":")") : std::string(Piece, 'x');
                // A failed write means the client has gone; returning false ends the stream, and
                // the piece is not counted.
                if (!sink.write(piece.data(), piece.size())) return false;
                streamed += piece.size();
                return true;
            });
    };
    const struct {
        const char* Name;
        LoopbackGraphQlServer::Responder Respond;
    } cases[] = {
        {"declared length",
         [&declared](const httplib::Request&, httplib::Response& response) {
             response.set_content(declared, "application/json");
         }},
        {"chunked without end", endless},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Server.Respond(c.Respond);
        Retries.clear();
        const std::size_t before = Server.RequestCount();
        Task<EchoResponse> task = Query(Operation());
        const EchoResponse result = Await(task);
        EXPECT_FALSE(result.Success());
        EXPECT_FALSE(result.Cancelled());
        EXPECT_EQ(result.Error(), "The response is longer than the limit of 65536 bytes");
        EXPECT_EQ(Server.RequestCount() - before, 1u);
        EXPECT_EQ(Retries.size(), 1u);
    }
    // The bound is 16 MiB, not the limit itself, because the server can push data into socket
    // buffers before it notices that the client has stopped reading.
    EXPECT_LT(streamed.load(), Endless / 16) << "the client stopped reading at the limit";
}

TEST_F(GraphQlHttpClientTest, CancellingDuringThePauseBeforeARetryEndsTheCall) {
    Server.Respond(503, UnavailableBody);
    CancellationTokenSource source;
    Task<EchoResponse> task = Query(Operation(), true, source.Token());
    ASSERT_TRUE(StepUntil([this] { return !Retries.empty(); }));
    // One frame inside the pause shows that the call is still waiting, so the cancellation below
    // really interrupts the pause.
    Engine.Step();
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    // A single frame has to be enough: the cancellation ends the pause at once instead of letting
    // it run out. It also outranks the 503 already recorded, and it is not passed to onRetry, so
    // Retries stays at one.
    Engine.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult().Cancelled());
    EXPECT_EQ(Server.RequestCount(), 1u);
    EXPECT_EQ(Retries.size(), 1u);
}

// The endpoint is configuration and AppSync never redirects; following one would send
// the operation's key or token wherever the answer points.
TEST_F(GraphQlHttpClientTest, ARedirectIsAFailureThatIsNeitherFollowedNorRetried) {
    // The target exists for both GET and POST, because a client that follows redirects may switch
    // to GET for some statuses and keep POST for others. Both routes answer with a valid result,
    // so a redirect that was followed would show up as a success.
    Server.Http().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"data":{"echo":"moved"}})", "application/json");
    });
    Server.Http().Post("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"data":{"echo":"moved"}})", "application/json");
    });
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        Server.Respond([status](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/moved", status);
        });
        const std::size_t before = Server.RequestCount();
        Retries.clear();
        Task<EchoResponse> task = Query(Operation());
        const EchoResponse result = Await(task);
        EXPECT_FALSE(result.Success());
        EXPECT_EQ(result.Error(), "GraphQL request failed with HTTP status " + std::to_string(status));
        const auto requests = Server.Requests();
        ASSERT_EQ(requests.size() - before, 1u);
        // The last request must still be the one to the configured endpoint, which rules out a
        // second request to /moved.
        EXPECT_EQ(requests.back().Path, "/graphql");
        EXPECT_EQ(Retries.size(), 1u);
    }
}

TEST_F(GraphQlHttpClientTest, A200WithoutErrorTextIsASuccess) {
    struct Case {
        const char* Name;
        const char* Body;
        bool HasData;
    };
    // Error text decides, not the presence of the errors member: a blank message, an entry without
    // a message and a null entry all yield nothing, so the call succeeds. Success does not promise
    // data either: with "data":null the result succeeds and Data() is null, so callers have to
    // check the pointer.
    const Case cases[] = {
        {"errors empty", R"({"data":{"echo":"x"},"errors":[]})", true},
        {"errors with blank messages only",
         R"({"data":{"echo":"x"},"errors":[{"message":" "},{"errorType":"T"},null]})", true},
        {"data null", R"({"data":null})", false},
        {"a byte-order mark before the document", "\xef\xbb\xbf{\"data\":{\"echo\":\"x\"}}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Server.Respond(200, c.Body);
        Task<EchoResponse> task = Query(Operation());
        const EchoResponse result = Await(task);
        ASSERT_TRUE(result.Success()) << result.Error().value_or("");
        EXPECT_EQ(result.Data() != nullptr, c.HasData);
    }
    EXPECT_TRUE(Retries.empty());
}

TEST_F(GraphQlHttpClientTest, CancellingDuringTheFirstAttemptEndsTheCallWithoutRetry) {
    Server.Respond([this](const httplib::Request&, httplib::Response& response) {
        ServerGate.WaitInside();
        response.set_content(R"({"data":{"echo":"late"}})", "application/json");
    });
    CancellationTokenSource source;
    Task<EchoResponse> task = Query(Operation(), true, source.Token());
    // The gate holds the handler before it answers, so the cancellation is certain to fall inside
    // the exchange and not before or after it.
    ASSERT_TRUE(StepUntil([this] { return ServerGate.Entered(); }));
    source.Cancel();
    // Awaited while the gate is still shut: the call has to end through the cancellation alone.
    // The gate is opened afterwards to let the server's handler finish.
    const EchoResponse result = Await(task);
    ServerGate.Open();

    EXPECT_FALSE(result.Success());
    EXPECT_TRUE(result.Cancelled());
    EXPECT_EQ(result.Error(), "The operation was canceled.");
    EXPECT_EQ(Server.RequestCount(), 1u);
    EXPECT_TRUE(Retries.empty());
}

TEST_F(GraphQlHttpClientTest, TheBodyIsReadOnAWorkerAndTheResultComesBackOnTheMainThread) {
    // An empty object is enough, since the probe reads no members, but it has to be there: without
    // data there would be no ThreadProbeData to carry the thread id.
    Server.Respond(200, R"({"data":{}})");
    struct Seen {
        Base::Results::APIResponse<std::shared_ptr<ThreadProbeData>> Result;
        std::thread::id ResumedOn;
    };
    // A coroutine without captures: parameters are copied into its frame, while captures would
    // stay in the closure object and depend on its lifetime. The raw client pointer stays valid
    // because the fixture holds Client throughout the test.
    auto run = [](IGraphQlHttpClient* client, GraphQlRequestInfo operation) -> Task<Seen> {
        Task<Base::Results::APIResponse<std::shared_ptr<ThreadProbeData>>> querying =
            client->QueryAsync<ThreadProbeData>(std::move(operation), Variables());
        Base::Results::APIResponse<std::shared_ptr<ThreadProbeData>> result = co_await querying;
        // Runs after the co_await, so the id noted here is that of the thread on which the query
        // resumed its caller.
        co_return Seen{std::move(result), std::this_thread::get_id()};
    };
    Task<Seen> task = run(Client.get(), Operation());
    const Seen seen = Await(task);
    ASSERT_TRUE(seen.Result.Success()) << seen.Result.Error().value_or("");
    // Await pumps the engine on the thread of the test, so that thread is the main one in both
    // comparisons.
    EXPECT_EQ(seen.ResumedOn, std::this_thread::get_id());
    EXPECT_NE(seen.Result.Data()->ReadOn, std::this_thread::get_id());
}

TEST_F(GraphQlHttpClientTest, TheProgressSinkFollowsTheTransferOnTheMainThreadUpToOne) {
    // A large answer, so that the transfer has a share to report before its end.
    const std::string echo(300 * 1024, 'e');
    Server.Respond(200, R"({"data":{"echo":")" + echo + R"("}})");
    struct Report {
        float Value;
        bool OnMainThread;
    };
    std::vector<Report> reports;
    const auto mainThread = std::this_thread::get_id();
    // Records the thread of each report instead of asserting inside the callback; the loop at the
    // end judges all reports together. The main thread's id is captured by value before the call
    // starts.
    GraphQlProgress progress = [&reports, mainThread](float value) {
        reports.push_back({value, std::this_thread::get_id() == mainThread});
    };
    Task<EchoResponse> task = Client->QueryAsync<EchoData>(Operation(), Variables(), {}, progress);
    const EchoResponse result = Await(task);
    ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    EXPECT_EQ(result.Data()->Echo, echo);

    // A fatal assertion, because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().Value, 1.0f);
    // Reports may repeat a value but must not fall, and the one before this loop checked that the
    // last is exactly 1. The first report has no predecessor, so it is checked for its thread
    // only.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_TRUE(reports[i].OnMainThread);
        if (i > 0) {
            EXPECT_GE(reports[i].Value, reports[i - 1].Value);
        }
    }
}

TEST_F(GraphQlHttpClientTest, ARequestThatCannotBeAuthorisedFailsBeforeSendingAndIsNotRetried) {
    struct Case {
        const char* Name;
        GraphQlAuthType AuthType;
        const char* ErrorPart;
    };
    // An unset token stands for a user who is not signed in, which the bearer row needs; the other
    // row fails on its type before a token matters to the outcome.
    AuthService->Token.reset();
    const Case cases[] = {
        {"no user signed in", GraphQlAuthType::AuthorizationBearer, "Authorization"},
        {"unknown auth type", static_cast<GraphQlAuthType>(7), "(Parameter 'authType')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Retries.clear();
        // Both mistakes come back as ordinary failed results, so Await can return them. They pass
        // through onRetry once, although the default settings would allow more attempts, and no
        // request reaches the server.
        Task<EchoResponse> task = Query(Operation(c.AuthType));
        const EchoResponse result = Await(task);
        EXPECT_FALSE(result.Success());
        EXPECT_FALSE(result.Cancelled());
        EXPECT_NE(result.Error().value_or("").find(c.ErrorPart), std::string::npos) << result.Error().value_or("");
        EXPECT_EQ(Retries.size(), 1u);
    }
    EXPECT_EQ(Server.RequestCount(), 0u);
}

TEST_F(GraphQlHttpClientTest, AConnectionFailureCarriesTheTransportText) {
    {
        LoopbackGraphQlServer closed;
        // Takes the address of a server that is destroyed at the closing brace, which leaves a
        // well-formed endpoint with nobody listening.
        Config->Database->GraphQlEndpoint = closed.Endpoint();
    }
    Task<EchoResponse> task = Query(Operation(), false);
    const EchoResponse result = Await(task);
    EXPECT_FALSE(result.Success());
    EXPECT_FALSE(result.Cancelled());
    const std::string error = result.Error().value_or("");
    EXPECT_FALSE(error.empty());
    // No HTTP answer came, so the text must be the transport's and not the sentence built from a
    // status.
    EXPECT_EQ(error.find("HTTP status"), std::string::npos) << error;
    EXPECT_EQ(Retries.size(), 1u);
}

TEST_F(GraphQlHttpClientTest, MistakesInPreparingTheRequestReachTheCaller) {
    struct Case {
        const char* Name;
        const char* Endpoint;
        const char* UserId;
    };
    // A null endpoint means the address of the running server, so each row has one mistake only.
    // The byte 0xff cannot occur in UTF-8, so the variables cannot be written as valid JSON text.
    const Case cases[] = {
        {"endpoint that is no address", "appsync endpoint", "u-1"},
        {"variables that are no UTF-8", nullptr, "u-\xff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Config->Database->GraphQlEndpoint = c.Endpoint ? c.Endpoint : Server.Endpoint();
        EchoParameters variables;
        variables.UserId = c.UserId;
        Task<EchoResponse> task = Client->QueryAsync<EchoData>(Operation(), variables);
        // Pumps directly instead of using Await, whose GetResult would throw before IsFaulted
        // could be checked. Unlike a failed exchange or a missing token, these mistakes give no
        // response object: the exception itself reaches the caller.
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_ANY_THROW(task.GetResult());
    }
    EXPECT_EQ(Server.RequestCount(), 0u);
}

TEST_F(GraphQlHttpClientTest, TheClientForwardsToTheHttpTransport) {
    // Answers by key: 503 for the first one and 200 for api-key-2, so success proves that the
    // callback ran and that the second attempt read the config again.
    Server.Respond([](const httplib::Request& request, httplib::Response& response) {
        const bool second = request.get_header_value("x-api-key") == "api-key-2";
        response.status = second ? 200 : 503;
        response.set_content(second ? R"({"data":{"echo":"via client"}})" : UnavailableBody, "application/json");
    });
    const auto graphQl = Container->Resolve<IGraphQlClient>();
    // Goes through IGraphQlClient instead of the HTTP client's own interface. The single recorded
    // failure shows that the operation, the variables and onRetry are all handed on to the
    // transport.
    Task<EchoResponse> task =
        graphQl->QueryAsync<EchoData>(Operation(), Variables(), {}, {}, [this](const EchoResponse& failed) {
            Retries.push_back(failed);
            Config->Database->AppSyncAPIKey = "api-key-2";
        });
    const EchoResponse result = Await(task);
    ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    EXPECT_EQ(result.Data()->Echo, "via client");
    ASSERT_EQ(Retries.size(), 1u);
    EXPECT_EQ(Retries.front().Error(), "Service unavailable");
    EXPECT_EQ(Server.RequestCount(), 2u);
}

}  // namespace
}  // namespace Game::PlatformData
