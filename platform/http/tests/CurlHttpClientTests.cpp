#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Testing/HandlerGate.h"
#include "Platform/Testing/LoopbackHttpServer.h"
#include "Platform/Testing/SteppedLoop.h"

namespace Platform::Http {
namespace {

using Async::CancellationToken;
using Async::CancellationTokenSource;
using Async::Task;
using Platform::Testing::HandlerGate;
using Platform::Testing::LoopbackHttpServer;
using Platform::Testing::SteppedLoop;

HttpResponse Await(SteppedLoop& loop, Task<HttpResponse>& task) {
    EXPECT_TRUE(loop.PumpUntil([&] { return task.IsCompleted(); }));
    return task.GetResult();
}

HttpRequest Get(std::string url) {
    HttpRequest request;
    request.Url = std::move(url);
    return request;
}

class CurlHttpClientTest : public testing::Test {
protected:
    SteppedLoop Loop;
    LoopbackHttpServer Server;
    std::optional<CurlHttpClient> Client{std::in_place};
};

TEST_F(CurlHttpClientTest, SendsHeadersAndBodyBothWaysAndResumesOnTheMainThread) {
    std::string seenMethod, seenHeader, seenBody;
    Server.Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
        seenMethod = request.method;
        seenHeader = request.get_header_value("X-Request-Tag");
        seenBody = request.body;
        response.status = 201;
        response.set_header("X-Reply", "first");
        response.set_content(std::string("out\0\xff bytes", 10), "application/octet-stream");
    });

    HttpRequest request = Get(Server.Url("/echo"));
    request.Method = "POST";
    request.Headers = {{"X-Request-Tag", "tag value"}, {"Content-Type", "application/json"}};
    request.Body = std::string("in\0bytes", 8);
    const auto mainThread = std::this_thread::get_id();
    auto send = [](IHttpClient& client, HttpRequest sent, std::thread::id main) -> Task<bool> {
        Task<HttpResponse> sending = client.SendAsync(std::move(sent), {});
        HttpResponse response = co_await sending;
        co_return response.StatusCode == 201 && std::this_thread::get_id() == main;
    };
    Task<bool> sent = send(*Client, request, mainThread);
    ASSERT_TRUE(Loop.PumpUntil([&] { return sent.IsCompleted(); }));
    EXPECT_TRUE(sent.GetResult());

    Task<HttpResponse> again = Client->SendAsync(request, {});
    const HttpResponse response = Await(Loop, again);
    EXPECT_EQ(seenMethod, "POST");
    EXPECT_EQ(seenHeader, "tag value");
    EXPECT_EQ(seenBody, std::string("in\0bytes", 8));
    EXPECT_EQ(response.StatusCode, 201);
    EXPECT_TRUE(response.Error.empty());
    EXPECT_FALSE(response.Cancelled);
    EXPECT_EQ(response.Body, std::string("out\0\xff bytes", 10));
    ASSERT_NE(FindHeader(response.Headers, "x-reply"), nullptr);
    EXPECT_EQ(*FindHeader(response.Headers, "X-REPLY"), "first");
    EXPECT_TRUE(response.IsSuccess());
}

TEST_F(CurlHttpClientTest, EachMethodReachesTheServerAsWritten) {
    std::string seen;
    const auto record = [&](const httplib::Request& request, httplib::Response& response) {
        seen = request.method + " " + request.body;
        response.set_content("ok", "text/plain");
    };
    Server.Get("/m", record);
    Server.Put("/m", record);
    Server.Patch("/m", record);
    Server.Delete("/m", record);

    struct Case {
        const char* Method;
        const char* Body;
        const char* Seen;
        const char* ResponseBody;
    };
    for (const Case& c :
         {Case{"GET", "", "GET ", "ok"}, Case{"PUT", "p", "PUT p", "ok"}, Case{"PATCH", "q", "PATCH q", "ok"},
          Case{"DELETE", "", "DELETE ", "ok"}, Case{"HEAD", "", "HEAD ", ""}}) {
        seen.clear();
        HttpRequest request = Get(Server.Url("/m"));
        request.Method = c.Method;
        request.Body = c.Body;
        Task<HttpResponse> task = Client->SendAsync(request, {});
        const HttpResponse response = Await(Loop, task);
        EXPECT_EQ(response.StatusCode, 200) << c.Method;
        EXPECT_EQ(seen, c.Seen) << c.Method;
        EXPECT_EQ(response.Body, c.ResponseBody) << c.Method;
    }
}

TEST_F(CurlHttpClientTest, AnErrorStatusIsAResponseNotATransportError) {
    Server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such thing", "text/plain");
    });
    Task<HttpResponse> task = Client->SendAsync(Get(Server.Url("/missing")), {});
    const HttpResponse response = Await(Loop, task);
    EXPECT_EQ(response.StatusCode, 404);
    EXPECT_EQ(response.Body, "no such thing");
    EXPECT_TRUE(response.Error.empty());
    EXPECT_FALSE(response.IsSuccess());
}

TEST_F(CurlHttpClientTest, RedirectsAreFollowedAndOnlyTheFinalHeadersReported) {
    Server.Get("/old", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/new");
        response.set_header("X-Hop", "old");
    });
    Server.Get("/new", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Final", "yes");
        response.set_content("moved here", "text/plain");
    });
    Task<HttpResponse> task = Client->SendAsync(Get(Server.Url("/old")), {});
    const HttpResponse response = Await(Loop, task);
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Body, "moved here");
    EXPECT_NE(FindHeader(response.Headers, "X-Final"), nullptr);
    EXPECT_EQ(FindHeader(response.Headers, "X-Hop"), nullptr);
    EXPECT_EQ(FindHeader(response.Headers, "Location"), nullptr);
}

TEST_F(CurlHttpClientTest, ARefusedConnectionIsATransportError) {
    // A bound socket that never listens: the kernel refuses every connection to it.
    const int socketHandle = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketHandle, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(socketHandle, reinterpret_cast<sockaddr*>(&address), &length), 0);

    Task<HttpResponse> task =
        Client->SendAsync(Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/"), {});
    const HttpResponse response = Await(Loop, task);
    ::close(socketHandle);
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_FALSE(response.Error.empty());
    EXPECT_FALSE(response.Cancelled);
}

TEST_F(CurlHttpClientTest, CancellingMidRequestAbortsItWithACancelledResponse) {
    HandlerGate gate;
    Server.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        gate.WaitInside();
        response.set_content("late", "text/plain");
    });
    CancellationTokenSource source;
    Task<HttpResponse> task = Client->SendAsync(Get(Server.Url("/slow")), source.Token());
    ASSERT_TRUE(Loop.PumpUntil([&] { return gate.Entered(); }));
    EXPECT_FALSE(task.IsCompleted());

    source.Cancel();
    const HttpResponse response = Await(Loop, task);
    gate.Open();
    EXPECT_TRUE(response.Cancelled);
    EXPECT_FALSE(response.Error.empty());
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_TRUE(response.Body.empty());
}

TEST_F(CurlHttpClientTest, AnAlreadyCancelledTokenSendsNothing) {
    int hits = 0;
    Server.Get("/count", [&](const httplib::Request&, httplib::Response&) { ++hits; });
    CancellationTokenSource source;
    source.Cancel();
    Task<HttpResponse> task = Client->SendAsync(Get(Server.Url("/count")), source.Token());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult().Cancelled);

    // A later exchange on the same connection pool shows the first never arrived.
    Task<HttpResponse> probe = Client->SendAsync(Get(Server.Url("/count")), {});
    Await(Loop, probe);
    EXPECT_EQ(hits, 1);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientAbortsTransfersInFlight) {
    HandlerGate gate;
    Server.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        gate.WaitInside();
        response.set_content("late", "text/plain");
    });
    Task<HttpResponse> first = Client->SendAsync(Get(Server.Url("/slow")), {});
    Task<HttpResponse> second = Client->SendAsync(Get(Server.Url("/slow")), {});
    ASSERT_TRUE(Loop.PumpUntil([&] { return gate.Entered(); }));

    Client.reset();
    const HttpResponse firstResponse = Await(Loop, first);
    const HttpResponse secondResponse = Await(Loop, second);
    gate.Open();
    EXPECT_TRUE(firstResponse.Cancelled);
    EXPECT_TRUE(secondResponse.Cancelled);
    EXPECT_FALSE(firstResponse.Error.empty());
}

TEST_F(CurlHttpClientTest, ATimeoutEndsTheExchangeAsATransportError) {
    HandlerGate gate;
    Server.Get("/slow", [&](const httplib::Request&, httplib::Response&) { gate.WaitInside(); });
    HttpRequest request = Get(Server.Url("/slow"));
    request.TimeoutSeconds = 0.2;
    Task<HttpResponse> task = Client->SendAsync(request, {});
    const HttpResponse response = Await(Loop, task);
    gate.Open();
    EXPECT_FALSE(response.Cancelled);
    EXPECT_FALSE(response.Error.empty());
    EXPECT_EQ(response.StatusCode, 0);
}

TEST_F(CurlHttpClientTest, AMalformedRequestFailsTheTaskBeforeSending) {
    struct Case {
        const char* Name;
        std::function<void(HttpRequest&)> Spoil;
    };
    const Case cases[] = {
        {"no method", [](HttpRequest& r) { r.Method.clear(); }},
        {"not an url", [](HttpRequest& r) { r.Url = "not an url"; }},
        {"header without value",
         [](HttpRequest& r) {
             r.Headers = {{"X-Empty", ""}};
         }},
        {"header without name",
         [](HttpRequest& r) {
             r.Headers = {{"", "value"}};
         }},
        {"line break in a header",
         [](HttpRequest& r) {
             r.Headers = {{"X-Split", "a\r\nInjected: b"}};
         }},
        {"negative timeout", [](HttpRequest& r) { r.TimeoutSeconds = -1; }},
        {"negative connect timeout", [](HttpRequest& r) { r.ConnectTimeoutSeconds = -0.5; }},
        {"stall limit that is no number", [](HttpRequest& r) { r.StalledTransferSeconds = std::nan(""); }},
        {"endless stall limit", [](HttpRequest& r) { r.StalledTransferSeconds = HUGE_VAL; }},
    };
    for (const Case& c : cases) {
        HttpRequest request = Get(Server.Url("/"));
        c.Spoil(request);
        Task<HttpResponse> task = Client->SendAsync(request, {});
        ASSERT_TRUE(task.IsCompleted()) << c.Name;
        EXPECT_THROW(task.GetResult(), std::invalid_argument) << c.Name;
    }
}

TEST(HttpHeaders, FindHeaderTakesTheFirstMatchIgnoringCase) {
    const HttpHeaders headers = {{"Set-Cookie", "a"}, {"set-cookie", "b"}, {"Content-Type", "text/plain"}};
    ASSERT_NE(FindHeader(headers, "SET-COOKIE"), nullptr);
    EXPECT_EQ(*FindHeader(headers, "SET-COOKIE"), "a");
    EXPECT_EQ(FindHeader(headers, "Content"), nullptr);
}

}  // namespace
}  // namespace Platform::Http

namespace Platform::Http {
namespace {

// Misuse that must not take the process down: the frame loop ends while a request is in
// flight and that request holds the client's last reference. Its completion then runs
// on the client's own worker thread, which lets the client go there.
TEST(CurlHttpClientLifetime, TheLastOwnerMayLetGoOnTheClientsOwnThread) {
    LoopbackHttpServer server;
    HandlerGate gate;
    server.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        gate.WaitInside();
        response.set_content("late", "text/plain");
    });
    auto send = [](std::shared_ptr<CurlHttpClient> owner, std::string url) -> Task<bool> {
        std::shared_ptr<CurlHttpClient> client = std::move(owner);
        Task<HttpResponse> exchange = client->SendAsync(Get(std::move(url)), {});
        HttpResponse response = co_await exchange;
        co_return response.StatusCode == 200;  // `client` is released here, on whatever thread resumed us
    };
    Task<bool> request;
    {
        SteppedLoop loop;
        request = send(std::make_shared<CurlHttpClient>(), server.Url("/slow"));
        ASSERT_TRUE(loop.PumpUntil([&] { return gate.Entered(); }));
    }
    gate.Open();
    // No loop is left to step: wait for the worker thread under the same guard.
    const auto deadline = std::chrono::steady_clock::now() + Platform::Testing::PumpGuard;
    while (!request.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_TRUE(request.GetResult());
}

}  // namespace
}  // namespace Platform::Http
