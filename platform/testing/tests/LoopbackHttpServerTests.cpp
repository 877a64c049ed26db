/*
 * Exercises the loopback server over real HTTP, alone and with a gate holding its handler. Each
 * test sets its routes before asking for the port, because that call starts the serving thread.
 * The gated tests send the request from a second thread, leaving the test thread free to step
 * frames until the handler has entered, then release it and read the reply through a future.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Testing/HandlerGate.h"
#include "Platform/Testing/LoopbackHttpServer.h"
#include "Platform/Testing/SteppedLoop.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

TEST(LoopbackHttpServer, RecordsWhatReachedItsRecordingRoutesAsSent) {
    LoopbackHttpServer server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, "text/plain");
    });
    server.Server().Get("/quiet", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("unrecorded", "text/plain");
    });

    httplib::Client client("127.0.0.1", server.Port());
    const auto echoed =
        client.Post("/echo", httplib::Headers{{"X-Tag", "one"}, {"x-tag", "two"}}, "body", "application/json");
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->body, "body");
    ASSERT_TRUE(client.Get("/quiet"));

    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u) << "a route set on Server() records nothing";
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Path, "/echo");
    EXPECT_EQ(requests[0].Body, "body");
    // Two headers were sent, X-Tag and x-tag; the exact-case lookup must return only the first
    // one's value.
    EXPECT_THAT(requests[0].HeaderValues("X-Tag"), ElementsAre("one"));
    EXPECT_EQ(requests[0].HeaderValueIgnoringCase("content-TYPE"), "application/json");
    EXPECT_TRUE(requests[0].HasHeaderIgnoringCase("X-TAG"));
    // A bare prefix must not match: the lengths, 4 and 5, already differ.
    EXPECT_FALSE(requests[0].HasHeaderIgnoringCase("X-Ta"));
}

TEST(LoopbackHttpServer, AGatedHandlerIsRecordedAndHeldUntilTheTestOpensIt) {
    LoopbackHttpServer server;
    HandlerGate gate;
    server.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        gate.WaitInside();
        response.set_content("late", "text/plain");
    });
    // The capture calls Port() on this thread, so serving starts here, after the route is set, and
    // the client thread gets only a number.
    std::future<std::string> answer = std::async(std::launch::async, [port = server.Port()] {
        httplib::Client client("127.0.0.1", port);
        const auto response = client.Get("/slow");
        return response ? response->body : std::string("no response");
    });

    SteppedLoop loop;
    ASSERT_TRUE(loop.PumpUntil([&] { return gate.Entered(); }));
    EXPECT_EQ(server.RequestCount(), 1u);
    // A zero wait only polls: timeout means the client still has no reply while the gate is shut.
    EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(answer.get(), "late");
}

TEST(LoopbackHttpServer, DroppingAGateReleasesTheHandlerItHolds) {
    LoopbackHttpServer server;
    // Optional, so the test can destroy the gate while the handler is still inside it.
    std::optional<HandlerGate> gate(std::in_place);
    server.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        gate->WaitInside();
        response.set_content("released", "text/plain");
    });
    std::future<std::string> answer = std::async(std::launch::async, [port = server.Port()] {
        httplib::Client client("127.0.0.1", port);
        const auto response = client.Get("/slow");
        return response ? response->body : std::string("no response");
    });
    SteppedLoop loop;
    ASSERT_TRUE(loop.PumpUntil([&] { return gate->Entered(); }));
    // Returns only once the handler has left WaitInside; the handler then sets its reply without
    // touching the gate again.
    gate.reset();
    EXPECT_EQ(answer.get(), "released");
}

TEST(LoopbackHttpServer, StopsAtOnceWhenDroppedBeforeAnyRequest) {
    int port = 0;
    {
        // The inner scope ends the server while its port number stays usable for the connection
        // attempt below.
        LoopbackHttpServer server;
        port = server.Port();
        EXPECT_GT(port, 0);
    }
    httplib::Client client("127.0.0.1", port);
    EXPECT_FALSE(client.Get("/")) << "nothing listens any more";
}

}  // namespace
}  // namespace Platform::Testing
