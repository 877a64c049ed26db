/*
 * Runs CurlHttpClient against a loopback server whose handlers fall silent, trickle, overfill or
 * redirect, and checks which HttpResponse fields each ending sets. A test registers its handlers,
 * builds a request with the limit under test and passes it to Send, which steps the frame loop
 * until the task completes; the connect test uses a saturated listener in place of the server.
 * Handlers run on the server's threads, so the counters and settings they share with the test are
 * atomic. The stall and size limits are also tried from the inside, with a transfer that must
 * succeed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Testing/HandlerGate.h"
#include "Platform/Testing/LoopbackHttpServer.h"
#include "Platform/Testing/SaturatedListener.h"
#include "Platform/Testing/SteppedLoop.h"

// The request's limits (connecting, a stalled transfer) and where redirects stop. The
// limits run on the HTTP worker's wall clock, so these tests use small ones.
namespace Platform::Http {
namespace {

using Async::Task;
using Platform::Testing::HandlerGate;
using Platform::Testing::LoopbackHttpServer;
using Platform::Testing::SteppedLoop;

class CurlHttpClientLimitsTest : public testing::Test {
protected:
    // The worker posts the response to the frame loop, so the task can complete only while frames
    // are pumped here. A wait that runs out is recorded with EXPECT because ASSERT needs a
    // function returning void.
    HttpResponse Send(HttpRequest request) {
        Task<HttpResponse> task = Client.SendAsync(std::move(request), {});
        EXPECT_TRUE(Loop.PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    static HttpRequest Request(std::string method, std::string url) {
        HttpRequest request;
        request.Method = std::move(method);
        request.Url = std::move(url);
        return request;
    }

    // Members are destroyed in reverse order: the client goes first, while the server and the loop
    // it uses still exist.
    SteppedLoop Loop;
    LoopbackHttpServer Server;
    CurlHttpClient Client;
};

TEST_F(CurlHttpClientLimitsTest, AServerThatHoldsTheRequestFailsItOnceNothingMovesForTheStallLimit) {
    struct Case {
        const char* Name;
        const char* Path;
        long Status;  // what arrived before the silence
        const char* Body;
    };
    // Stays shut through both cases, so neither handler can finish its answer before the stall
    // limit ends the request.
    HandlerGate gate;
    Server.Post("/silent", [&gate](const httplib::Request&, httplib::Response&) { gate.WaitInside(); });
    // Chunked, so the headers and the first 8 bytes go out before the handler blocks; the client
    // then holds a status and an unfinished body.
    Server.Post("/partial", [&gate](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/json", [&gate](std::size_t, httplib::DataSink& sink) {
            sink.write("{\"data\":", 8);
            gate.WaitInside();
            sink.done();
            return true;
        });
    });
    const Case cases[] = {{"no answer at all", "/silent", 0, ""},
                          {"headers and part of the body, then silence", "/partial", 200, "{\"data\":"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HttpRequest request = Request("POST", Server.Url(c.Path));
        request.Body = R"({"query":"q"})";
        // Long enough that a loaded sanitizer build still gets the headers of the partial
        // answer out before the limit runs.
        request.StalledTransferSeconds = 0.8;
        const HttpResponse response = Send(request);
        // A stall counts as a timeout, not a cancellation, and whatever had arrived is kept:
        // nothing and status 0 for the first case, 200 and the 8-byte fragment for the second.
        EXPECT_FALSE(response.Cancelled);
        EXPECT_TRUE(response.TimedOut);
        EXPECT_EQ(response.Error, "The transfer stalled: nothing was sent or received for 0.8 seconds");
        EXPECT_EQ(response.StatusCode, c.Status);
        EXPECT_EQ(response.Body, c.Body);
        EXPECT_FALSE(response.IsSuccess());
    }
    // Lets the blocked handlers return, so that the server is not left with threads waiting on a
    // gate local to this test.
    gate.Open();
}

TEST_F(CurlHttpClientLimitsTest, ATransferThatKeepsMovingOutlastsTheStallLimit) {
    // Six pieces a tenth of a second apart: longer in all than the limit, never silent
    // for as long.
    Server.Get("/trickle", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            // Six waits of 100 ms make at least 0.6 s against a limit of 0.4 s, while each silence
            // is about 0.1 s. A limit measured from the start of the transfer would fail here; one
            // restarted by each piece does not.
            for (int piece = 0; piece < 6; ++piece) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // A failed write means the client has gone, so the remaining pieces are skipped.
                if (!sink.write("piece;", 6)) return false;
            }
            sink.done();
            return true;
        });
    });
    HttpRequest request = Request("GET", Server.Url("/trickle"));
    request.StalledTransferSeconds = 0.4;
    const HttpResponse response = Send(request);
    EXPECT_TRUE(response.Error.empty()) << response.Error;
    EXPECT_FALSE(response.TimedOut);
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Body, "piece;piece;piece;piece;piece;piece;");
}

TEST_F(CurlHttpClientLimitsTest, ABodyLongerThanTheLimitEndsTheExchangeAndIsNotKept) {
    constexpr std::size_t Limit = 64 * 1024;
    constexpr std::size_t Piece = 16 * 1024;
    constexpr std::size_t Endless = 256 * 1024 * 1024;  // what a server that never stops would send
    // Grows only after a piece was written, so it measures how far the server got. The closing
    // check allows under 16 MiB (256 MiB / 16), far above the 64 KiB limit, to leave room for
    // connection buffers.
    std::atomic<std::size_t> streamed{0};
    // One byte over, 65537, with the length announced in the headers.
    Server.Get("/declared", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(Limit + 1, 'x'), "text/plain");
    });
    Server.Get("/exact", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(Limit, 'x'), "text/plain");
    });
    Server.Get("/chunked", [&streamed](const httplib::Request&, httplib::Response& response) {
        // No length is announced here, so the excess shows only as data arrives: four 16 KiB
        // pieces fill the limit exactly and the fifth passes it.
        response.set_chunked_content_provider("text/plain", [&streamed](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= Endless) {
                sink.done();
                return true;
            }
            const std::string piece(Piece, 'x');
            if (!sink.write(piece.data(), piece.size())) return false;
            streamed += piece.size();
            return true;
        });
    });
    // The exact case pins the limit as inclusive: 65536 bytes are accepted whole.
    const struct {
        const char* Path;
        bool TooLarge;
    } cases[] = {{"/declared", true}, {"/chunked", true}, {"/exact", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        HttpRequest request = Request("GET", Server.Url(c.Path));
        request.MaxResponseBytes = Limit;
        const HttpResponse response = Send(request);
        EXPECT_EQ(response.TooLarge, c.TooLarge);
        EXPECT_FALSE(response.TimedOut);
        // The status is 200 even for a body that is refused, since the headers came before it;
        // success therefore cannot be judged from the status alone.
        EXPECT_EQ(response.StatusCode, 200);
        if (c.TooLarge) {
            EXPECT_EQ(response.Error, "The response is longer than the limit of 65536 bytes");
            EXPECT_TRUE(response.Body.empty());
            EXPECT_FALSE(response.IsSuccess());
        } else {
            EXPECT_TRUE(response.Error.empty()) << response.Error;
            EXPECT_EQ(response.Body.size(), Limit);
        }
    }
    // The client stopped reading at the limit: the server got no further than what the
    // connection buffers between them hold.
    EXPECT_LT(streamed.load(), Endless / 16);
}

TEST_F(CurlHttpClientLimitsTest, AServerThatNeverTakesTheConnectionFailsAtTheConnectTimeout) {
    const Platform::Testing::SaturatedListener listener;
    // Stops the test here if the listener could not be set up, as the timeout would then prove
    // nothing.
    ASSERT_TRUE(listener.IsReady());
    HttpRequest request = Request("GET", listener.Url("/"));
    request.ConnectTimeoutSeconds = 0.2;
    request.StalledTransferSeconds = 0;  // only the connect timeout can end it
    const HttpResponse response = Send(request);
    EXPECT_FALSE(response.Cancelled);
    EXPECT_TRUE(response.TimedOut);
    // Leaves out the first letter so that both "Connect" and "connect" match.
    EXPECT_NE(response.Error.find("onnect"), std::string::npos) << response.Error;
    // No connection means no response headers, hence status 0.
    EXPECT_EQ(response.StatusCode, 0);
}

TEST_F(CurlHttpClientLimitsTest, ARedirectOfAMethodOtherThanGetIsTheResponseAndItsTargetIsNeverAsked) {
    std::atomic<int> targetHits{0};
    const auto target = [&targetHits](const httplib::Request&, httplib::Response& response) {
        ++targetHits;
        response.set_content("moved", "text/plain");
    };
    // The target answers GET as well, because a client following a 301, 302 or 303 may switch to
    // that method; such a request would be counted too.
    Server.Get("/new", target);
    Server.Post("/new", target);
    Server.Put("/new", target);
    std::atomic<int> status{0};
    // One handler serves every code: it reads the status when the request arrives, so the loop
    // must store the code before calling Send.
    const auto redirect = [&status](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/new", status.load());
    };
    Server.Post("/old", redirect);
    Server.Put("/old", redirect);
    for (const char* method : {"POST", "PUT"}) {
        // Two methods by five codes give ten exchanges, covering the redirects that may change the
        // method and those, 307 and 308, that must keep it.
        for (const int code : {301, 302, 303, 307, 308}) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(code));
            status = code;
            HttpRequest request = Request(method, Server.Url("/old"));
            request.Body = "payload";
            const HttpResponse response = Send(request);
            // An unfollowed redirect is a completed exchange: Error stays empty, yet IsSuccess is
            // false because of the status.
            EXPECT_TRUE(response.Error.empty()) << response.Error;
            EXPECT_EQ(response.StatusCode, code);
            EXPECT_FALSE(response.IsSuccess());
            const std::string* location = FindHeader(response.Headers, "Location");
            // Must stop the test on null, since the next line dereferences the pointer.
            ASSERT_NE(location, nullptr);
            EXPECT_EQ(*location, "/new");
        }
    }
    // Checked once after the loops, so a single followed redirect among the ten is enough to fail
    // it.
    EXPECT_EQ(targetHits, 0);
}

}  // namespace
}  // namespace Platform::Http
