/*
 * Runs GraphQL queries end to end from the client to an HTTP server on the loopback address and
 * checks what was sent, what came back and how often it was tried. The fixture wires the client in
 * a container with a fake sign-in service and an HTTP client that records its requests. A test
 * sets the server's answer, starts a query and steps the engine until the task completes. It then
 * compares three views of the same call: the returned response, the requests the server recorded
 * and the failures passed to the retry callback.
 */
#include <gtest/gtest.h>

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

#include "FakeGraphQlAuth.h"
#include "LoopbackGraphQlServer.h"
#include "RecordingHttpClient.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/HandlerGate.h"
#include "Platform/Testing/SteppedEngine.h"
#include "backend/GraphQl/GraphQlClient.h"
#include "backend/GraphQl/GraphQlHttpClient.h"
#include "contracts/Cloud/CloudConfig.h"

namespace Runtime::Backend {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Testing::FakeGraphQlAuthCollection;
using Testing::FakeGraphQlAuthService;
using Testing::LoopbackGraphQlServer;
using Testing::RecordingHttpClient;

class EchoData : public GraphQlQueryData {
public:
    std::optional<std::string> Echo;
};
KORVO_JSON_MEMBERS(EchoData, Platform::Json::Member("echo", &EchoData::Echo))

class EchoParameters : public GraphQlParameters {
public:
    std::optional<std::string> UserId;
    std::int32_t Count = 0;
    // Stays unset in Variables(), so ExpectedBody pins that an empty optional is written as null
    // and not left out.
    std::optional<std::string> Missing;
};
// ExpectedBody lists the variables in this same order and is compared as text, so a member added
// or renamed here has to change there too.
KORVO_JSON_MEMBERS(EchoParameters, Platform::Json::Member("userId", &EchoParameters::UserId),
                   Platform::Json::Member("count", &EchoParameters::Count),
                   Platform::Json::Member("missing", &EchoParameters::Missing))

// Remembers the thread that read it.
class ThreadProbeData : public GraphQlQueryData {
public:
    std::thread::id ReadOn;
};
// Runs wherever the client turns the body into data, which is how the thread becomes visible to a
// test. The document is ignored, so an empty data object is enough.
void from_json(const Platform::Json::Document&, ThreadProbeData& value) { value.ReadOn = std::this_thread::get_id(); }

using EchoResponse = APIResponse<std::shared_ptr<EchoData>>;

// Holds no quote or backslash, so ExpectedBody can splice it into a JSON string without escaping.
constexpr const char* EchoDocument = "query Echo($userId: ID!) { echo(userId: $userId) }";
constexpr const char* UnauthorizedBody =
    R"({"errors":[{"errorType":"UnauthorizedException","message":"You are not authorized to make this call."}]})";

EchoParameters Variables() {
    EchoParameters variables;
    variables.UserId = "u-\xc3\xbc";  // u-ü: sent as UTF-8, not escaped
    variables.Count = 2;
    return variables;
}

// The two bytes of ü stand in an ordinary literal between the raw ones because a raw literal would
// keep \xc3 as four characters. The match is byte for byte, so spacing and member order count as
// well.
const std::string ExpectedBody = std::string(R"({"query":")") + EchoDocument +
                                 R"(","variables":{"userId":"u-)" + "\xc3\xbc" + R"(","count":2,"missing":null}})";

GraphQlRequestInfo Operation(GraphQlAuthType authType = GraphQlAuthType::ApiKey, bool isRetryable = true) {
    GraphQlRequestInfo info;
    info.AuthType = authType;
    info.Query = EchoDocument;
    info.IsRetryable = isRetryable;
    return info;
}

class GraphQlHttpClientTest : public testing::Test {
protected:
    // Config and AuthService stay shared with the tests after the client is built. Tests change
    // the endpoint, timeouts, retry count, key or token through them later, and expect the client
    // to use the new values without being rebuilt.
    GraphQlHttpClientTest() {
        Config->Database = std::make_shared<DatabaseConfig>();
        Config->Database->GraphQlEndpoint = Server.Endpoint();
        Config->Database->AppSyncAPIKey = "api-key-1";
        AuthService->Token = "id-token-1";

        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(Config);
        builder.RegisterInstance(std::make_shared<FakeGraphQlAuthCollection>(AuthService))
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

    // Throws instead of using ASSERT_TRUE, because the fatal gtest macros only work in functions
    // that return void. GetResult also throws when the task has faulted, so a test that wants to
    // inspect a fault has to step the engine itself.
    template <typename T>
    T Await(Task<T>& task) {
        if (!StepUntil([&] { return task.IsCompleted(); })) throw std::runtime_error("the query never completed");
        return task.GetResult();
    }

    // Sends the echo operation and records every onRetry result.
    Task<EchoResponse> Query(GraphQlRequestInfo operation, bool autoRetry = true,
                             Platform::Async::CancellationToken token = {}) {
        // The callback captures the fixture, so the task must not outlive the test. The empty
        // fourth argument is the progress sink.
        return Client->QueryAsync<EchoData>(
            std::move(operation), Variables(), token, {}, [this](const EchoResponse& failed) { Retries.push_back(failed); },
            autoRetry);
    }

    // Static because it is called in the initializer of Engine, before the rest of the fixture
    // exists.
    static Platform::Engine::EngineOptions BatchMode() {
        Platform::Engine::EngineOptions options;
        options.BatchMode = true;
        return options;
    }

    // Members are built in this order and destroyed in reverse. Engine comes first so that it
    // outlives what is declared below it, and Server is already bound to its port when the
    // constructor body asks for the endpoint.
    Platform::Testing::SteppedEngine Engine{BatchMode()};
    LoopbackGraphQlServer Server;
    Platform::Testing::HandlerGate ServerGate;
    std::shared_ptr<CloudConfig> Config = std::make_shared<CloudConfig>();
    std::shared_ptr<FakeGraphQlAuthService> AuthService = std::make_shared<FakeGraphQlAuthService>();
    std::shared_ptr<RecordingHttpClient> Http = std::make_shared<RecordingHttpClient>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<IGraphQlHttpClient> Client;
    // Gets one entry for each failed attempt that is reported, the last one included: four failed
    // attempts leave four entries, not three.
    std::vector<EchoResponse> Retries;
};

// The bearer case expects the bare token as the header value, with no "Bearer " in front of it.
TEST_F(GraphQlHttpClientTest, SendsThePostWithTheHeaderOfEachAuthType) {
    struct Case {
        GraphQlAuthType AuthType;
        const char* Header;
        const char* Value;
        const char* Absent;
    };
    Server.Respond(200, R"({"data":{"echo":"back"}})");
    Config->Database->ConnectTimeoutSeconds = 7;
    Config->Database->StalledTransferSeconds = 11;
    const Case cases[] = {{GraphQlAuthType::ApiKey, "x-api-key", "api-key-1", "Authorization"},
                          {GraphQlAuthType::AuthorizationBearer, "Authorization", "id-token-1", "x-api-key"}};
    // The server and the recording client both keep requests across the cases, so the expected
    // total is 1 and then 2, and the newest request is at the back.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Header);
        Task<EchoResponse> task = Query(Operation(c.AuthType));
        const EchoResponse result = Await(task);
        ASSERT_TRUE(result.Success()) << result.Error().value_or("");
        ASSERT_NE(result.Data(), nullptr);
        EXPECT_EQ(result.Data()->Echo, "back");

        const auto requests = Server.Requests();
        ASSERT_EQ(requests.size(), ++sent);
        const auto& request = requests.back();
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Path, "/graphql");
        EXPECT_EQ(request.Body, ExpectedBody);
        EXPECT_EQ(request.HeaderValues("Content-Type"), std::vector<std::string>{"application/json"});
        // Comparing the whole list also catches a header that was sent twice. The check for the
        // other header ignores case, so a differently spelled one is found too.
        EXPECT_EQ(request.HeaderValues(c.Header), std::vector<std::string>{c.Value});
        EXPECT_FALSE(request.HasHeaderIgnoringCase(c.Absent));
        ASSERT_EQ(Http->Sent().size(), sent);
        EXPECT_EQ(Http->Sent().back().Request.ConnectTimeoutSeconds, 7);
        EXPECT_EQ(Http->Sent().back().Request.StalledTransferSeconds, 11);
    }
    EXPECT_TRUE(Retries.empty());
}

// The retry setting keeps its default here. Attempts are the setting plus one, as the table of
// attempt counts below shows, so four requests mean a default of 3.
TEST_F(GraphQlHttpClientTest, A401IsSentFourTimesWithTheSameBytesAndReportedFourTimes) {
    Server.Respond(401, UnauthorizedBody);
    Task<EchoResponse> task = Query(Operation());
    const EchoResponse result = Await(task);

    EXPECT_FALSE(result.Success());
    EXPECT_FALSE(result.Cancelled());
    EXPECT_EQ(result.Data(), nullptr);
    EXPECT_EQ(result.Error(), "You are not authorized to make this call.");
    const auto requests = Server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    for (const auto& request : requests) EXPECT_EQ(request.Body, ExpectedBody);
    ASSERT_EQ(Retries.size(), 4u);
    for (const auto& failed : Retries) {
        EXPECT_FALSE(failed.Success());
        EXPECT_EQ(failed.Error(), result.Error());
    }
}

// The first attempt carries id-token-1 and gets a 401, the callback swaps the token, and the
// second attempt carries id-token-2 and gets a 200. This holds only if the callback runs before
// the next attempt reads its token.
TEST_F(GraphQlHttpClientTest, EachAttemptReadsTheTokenAnewAndASuccessEndsTheRetries) {
    Server.Respond([](const httplib::Request& request, httplib::Response& response) {
        const bool refreshed = request.get_header_value("Authorization") == "id-token-2";
        response.status = refreshed ? 200 : 401;
        response.set_content(refreshed ? R"({"data":{"echo":"ok"}})" : UnauthorizedBody, "application/json");
    });
    // Calls the client directly because the callback in Query() only records and could not change
    // the token. The retry argument is left out, so its default has to allow a second attempt.
    Task<EchoResponse> task = Client->QueryAsync<EchoData>(
        Operation(GraphQlAuthType::AuthorizationBearer), Variables(), {}, {}, [this](const EchoResponse& failed) {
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
    // Resending needs both the caller's consent and a retryable operation. With both, a setting of
    // 2 gives 1 + 2 = 3 attempts; if either is missing, a setting of 3 still gives a single
    // attempt.
    const Case cases[] = {
        {"no retries configured", 0, true, true, 1},
        {"two retries", 2, true, true, 3},
        {"caller asks for no retry", 3, false, true, 1},
        {"operation that must not be resent", 3, true, false, 1},
        {"neither", 3, false, false, 1},
    };
    // With no body there is no GraphQL message to report, so the error text falls back to the
    // status code.
    Server.Respond(500, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Config->Database->QueryRetryTimes = c.QueryRetryTimes;
        // The server's record cannot be cleared, so each case counts from where the previous one
        // ended.
        const std::size_t before = Server.RequestCount();
        Retries.clear();
        Task<EchoResponse> task = Query(Operation(GraphQlAuthType::ApiKey, c.IsRetryable), c.AutoRetry);
        const EchoResponse result = Await(task);
        EXPECT_EQ(result.Error(), "GraphQL request failed with HTTP status 500");
        EXPECT_EQ(Server.RequestCount() - before, c.Attempts);
        EXPECT_EQ(Retries.size(), c.Attempts);
    }
}

// Attempts are the setting plus one in 32 bits, so 4294967295 + 1 wraps to 0 and the loop body
// never runs. The call then ends with its own error text, neither a success nor a cancellation. A
// wider counter would turn this into billions of requests.
TEST_F(GraphQlHttpClientTest, ARetryCountThatWrapsToNoAttemptSendsNothing) {
    Config->Database->QueryRetryTimes = std::numeric_limits<std::uint32_t>::max();
    Task<EchoResponse> task = Query(Operation());
    const EchoResponse result = Await(task);
    EXPECT_FALSE(result.Success());
    EXPECT_FALSE(result.Cancelled());
    EXPECT_EQ(result.Error(), "Query failed after all retries");
    EXPECT_EQ(Server.RequestCount(), 0u);
    EXPECT_TRUE(Retries.empty());
}

TEST_F(GraphQlHttpClientTest, AnswersThatAreNoCleanSuccessAreRetriedFailures) {
    struct Case {
        const char* Name;
        int Status;
        const char* Body;
        const char* Error;  // exact, or the start of the JSON reader's message
        bool Prefix;
    };
    // Error text in the body wins over the status, as the 500 row shows, and data that arrives
    // next to errors is dropped. A message that is itself a JSON list is unpacked: the path email,
    // address becomes "Email,Address" in front of its message. A line break inside one message
    // becomes a semicolon, while separate errors are joined by a newline.
    const Case cases[] = {
        {"204 without body", 204, "", "GraphQL request failed with HTTP status 204", false},
        {"200 with data and errors", 200, R"({"data":{"echo":"partial"},"errors":[{"message":"Name is taken"}]})",
         "Name is taken", false},
        {"200 with a validation error", 200,
         R"({"errors":[{"message":"[{\"path\":[\"email\",\"address\"],\"message\":\"is invalid\"}]"}]})",
         "Email,Address: is invalid", false},
        {"200 with a two-line message", 200, R"({"errors":[{"message":"first\r\nsecond"},{"message":"third"}]})",
         "first;second\nthird", false},
        {"500 with a GraphQL error body", 500, R"({"errors":[{"message":"Internal"}]})", "Internal", false},
        {"200 with malformed JSON", 200, R"({"data":{"echo":)", "[json.exception.parse_error.101] parse error", true},
        {"200 with a JSON null", 200, "null", "Expected a GraphQL response object, got null", false},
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
        // rfind with position 0 can only match at the start, so this is a starts-with test. The
        // rest of the parser's message is left open.
        if (c.Prefix) EXPECT_EQ(error.rfind(c.Error, 0), 0u) << error;
        else EXPECT_EQ(error, c.Error);
        EXPECT_EQ(Server.RequestCount() - before, 4u);
        EXPECT_EQ(Retries.size(), 4u);
    }
}

TEST_F(GraphQlHttpClientTest, A200WithoutErrorTextIsASuccess) {
    struct Case {
        const char* Name;
        const char* Body;
        bool HasData;
    };
    // Success depends on whether any error text is found, not on whether an errors member exists.
    // A blank message, an entry without a message and a null entry all yield no text. Null data is
    // still a success, so callers must check Data() before using it.
    const Case cases[] = {
        {"errors empty", R"({"data":{"echo":"x"},"errors":[]})", true},
        {"errors with blank messages only", R"({"data":{"echo":"x"},"errors":[{"message":" "},{"errorType":"T"},null]})",
         true},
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

// The server records a request before it calls the responder, so the blocked request already
// counts as one.
TEST_F(GraphQlHttpClientTest, CancellingDuringTheFirstAttemptEndsTheCallWithoutRetry) {
    Server.Respond([this](const httplib::Request&, httplib::Response& response) {
        ServerGate.WaitInside();
        response.set_content(R"({"data":{"echo":"late"}})", "application/json");
    });
    CancellationTokenSource source;
    Task<EchoResponse> task = Query(Operation(), true, source.Token());
    // Waits until the handler is entered, so that the cancellation hits a request in flight and
    // not one that has yet to be sent.
    ASSERT_TRUE(StepUntil([this] { return ServerGate.Entered(); }));
    source.Cancel();
    const EchoResponse result = Await(task);
    // Opened only after the result is in, which shows that cancelling does not wait for the
    // answer. The handler has to return before the server can be stopped and its thread joined.
    ServerGate.Open();

    EXPECT_FALSE(result.Success());
    EXPECT_TRUE(result.Cancelled());
    EXPECT_EQ(result.Error(), "The operation was canceled.");
    EXPECT_EQ(Server.RequestCount(), 1u);
    EXPECT_TRUE(Retries.empty());
}

TEST_F(GraphQlHttpClientTest, TheBodyIsReadOnAWorkerAndTheResultComesBackOnTheMainThread) {
    Server.Respond(200, R"({"data":{}})");
    struct Seen {
        APIResponse<std::shared_ptr<ThreadProbeData>> Result;
        std::thread::id ResumedOn;
    };
    // Takes the client and the operation as parameters instead of capturing them. A coroutine
    // copies its parameters into its own frame, but captures stay in the lambda object and would
    // dangle if that went first.
    auto run = [](IGraphQlHttpClient* client, GraphQlRequestInfo operation) -> Task<Seen> {
        Task<APIResponse<std::shared_ptr<ThreadProbeData>>> querying =
            client->QueryAsync<ThreadProbeData>(std::move(operation), Variables());
        APIResponse<std::shared_ptr<ThreadProbeData>> result = co_await querying;
        // The thread id is read after the co_await, so it names the thread the coroutine was
        // resumed on.
        co_return Seen{std::move(result), std::this_thread::get_id()};
    };
    Task<Seen> task = run(Client.get(), Operation());
    const Seen seen = Await(task);
    ASSERT_TRUE(seen.Result.Success()) << seen.Result.Error().value_or("");
    // The test body runs on the main thread and pumps the engine there, so its own id is the
    // reference: the continuation must match it and the JSON reading must not.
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
    // Appends to the vector without a lock, which relies on the reports arriving on the main
    // thread, the very thing checked below. The vector has to outlive the task.
    GraphQlProgress progress = [&reports, mainThread](float value) {
        reports.push_back({value, std::this_thread::get_id() == mainThread});
    };
    Task<EchoResponse> task = Client->QueryAsync<EchoData>(Operation(), Variables(), {}, progress);
    const EchoResponse result = Await(task);
    ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    EXPECT_EQ(result.Data()->Echo, echo);

    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().Value, 1.0f);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_TRUE(reports[i].OnMainThread);
        // The first report has no predecessor, and i - 1 would wrap at zero. Equal neighbours are
        // allowed, so progress may repeat a value but not fall.
        if (i > 0) {
            EXPECT_GE(reports[i].Value, reports[i - 1].Value);
        }
    }
}

// A failure while the authorization header is being prepared counts as an attempt like any other:
// four reports, yet nothing reaches the server.
TEST_F(GraphQlHttpClientTest, ARequestThatCannotBeAuthorisedFailsBeforeSendingAndIsRetried) {
    struct Case {
        const char* Name;
        GraphQlAuthType AuthType;
        const char* ErrorPart;
    };
    AuthService->Token.reset();
    // The second row casts a number to the enum to get a value the client has no header for. Its
    // error must name the parameter, while the first must name the missing header.
    const Case cases[] = {
        {"no user signed in", GraphQlAuthType::AuthorizationBearer, "Authorization"},
        {"unknown auth type", static_cast<GraphQlAuthType>(7), "(Parameter 'authType')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Retries.clear();
        Task<EchoResponse> task = Query(Operation(c.AuthType));
        const EchoResponse result = Await(task);
        EXPECT_FALSE(result.Success());
        EXPECT_FALSE(result.Cancelled());
        EXPECT_NE(result.Error().value_or("").find(c.ErrorPart), std::string::npos) << result.Error().value_or("");
        EXPECT_EQ(Retries.size(), 4u);
    }
    EXPECT_EQ(Server.RequestCount(), 0u);
}

// The inner server is destroyed at the end of its scope, so the endpoint names a port on which it
// no longer listens.
TEST_F(GraphQlHttpClientTest, AConnectionFailureCarriesTheTransportText) {
    {
        LoopbackGraphQlServer closed;
        Config->Database->GraphQlEndpoint = closed.Endpoint();
    }
    Task<EchoResponse> task = Query(Operation(), false);
    const EchoResponse result = Await(task);
    EXPECT_FALSE(result.Success());
    EXPECT_FALSE(result.Cancelled());
    const std::string error = result.Error().value_or("");
    EXPECT_FALSE(error.empty());
    // No answer arrived, so the text must not be the status message used for HTTP failures. With
    // retries off, the single attempt is still reported once.
    EXPECT_EQ(error.find("HTTP status"), std::string::npos) << error;
    EXPECT_EQ(Retries.size(), 1u);
}

// Unlike a failed exchange, which comes back as an unsuccessful response, these mistakes fault the
// task and surface as an exception.
TEST_F(GraphQlHttpClientTest, MistakesInPreparingTheRequestReachTheCaller) {
    struct Case {
        const char* Name;
        const char* Endpoint;
        const char* UserId;
    };
    // A null endpoint selects the running server, so that only the variables are wrong in that
    // row. The byte 0xFF cannot occur in UTF-8.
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
        // Steps the engine directly because Await() would throw from GetResult before the fault
        // could be checked.
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_ANY_THROW(task.GetResult());
    }
    EXPECT_EQ(Server.RequestCount(), 0u);
}

TEST_F(GraphQlHttpClientTest, TheClientForwardsToTheHttpTransport) {
    Server.Respond([](const httplib::Request& request, httplib::Response& response) {
        const bool second = request.get_header_value("x-api-key") == "api-key-2";
        response.status = second ? 200 : 401;
        response.set_content(second ? R"({"data":{"echo":"via client"}})" : UnauthorizedBody, "application/json");
    });
    // Comes from the same container as the HTTP transport and so works with the same Config. The
    // callback changes the API key after the first 401, and the second request succeeds only if
    // the key is read again for each attempt.
    const auto graphQl = Container->Resolve<IGraphQlClient>();
    Task<EchoResponse> task = graphQl->QueryAsync<EchoData>(Operation(), Variables(), {}, {},
                                                            [this](const EchoResponse& failed) {
                                                                Retries.push_back(failed);
                                                                Config->Database->AppSyncAPIKey = "api-key-2";
                                                            });
    const EchoResponse result = Await(task);
    ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    EXPECT_EQ(result.Data()->Echo, "via client");
    ASSERT_EQ(Retries.size(), 1u);
    EXPECT_EQ(Retries.front().Error(), "You are not authorized to make this call.");
    EXPECT_EQ(Server.RequestCount(), 2u);
}

}  // namespace
}  // namespace Runtime::Backend
