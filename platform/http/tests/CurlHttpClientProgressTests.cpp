#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Testing/FrameStepping.h"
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

// Large enough that libcurl receives it in many reads, so progress has steps to report.
constexpr std::size_t BodySize = 384 * 1024;
constexpr std::size_t Half = BodySize / 2;

std::string Pattern(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
}

// Every report with what the test could see when it came.
struct Report {
    float Value;
    bool OnMainThread;
    bool AfterCompletion;
};

class CurlHttpClientProgressTest : public testing::Test {
protected:
    // Sends a GET to path with a progress sink that records each report; Done turns true
    // once the awaiting code has the response.
    void Send(const std::string& path, CancellationToken token = {}) {
        HttpRequest request;
        request.Url = Server.Url(path);
        const auto mainThread = std::this_thread::get_id();
        request.Progress = [this, mainThread](float value) {
            Reports.push_back({value, std::this_thread::get_id() == mainThread, Done});
        };
        auto send = [](IHttpClient& client, HttpRequest sent, CancellationToken cancellation, bool* done,
                       std::optional<HttpResponse>* received) -> Task<bool> {
            Task<HttpResponse> sending = client.SendAsync(std::move(sent), cancellation);
            HttpResponse response = co_await sending;
            *received = std::move(response);
            *done = true;
            co_return true;
        };
        Sending.emplace(send(*Client, std::move(request), token, &Done, &Response));
    }

    void AwaitResponse() {
        ASSERT_TRUE(Loop.PumpUntil([this] { return Done; }));
        // Anything still queued for the transfer would run in these frames.
        Loop.Steps(5);
    }

    // Serves the body with its length in two halves and holds the second until the gate opens;
    // with failSecondHalf the connection drops instead.
    void ServeInHalves(bool failSecondHalf = false) {
        const auto provide = [this, failSecondHalf](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset >= Half) {
                Gate.WaitInside();
                if (failSecondHalf) return false;
            }
            const std::string part = offset < Half ? Body.substr(0, Half) : Body.substr(Half);
            return sink.write(part.data(), part.size());
        };
        Server.Get("/halves", [provide](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(BodySize, "application/octet-stream", provide);
        });
    }

    bool ReportsAreOrdered() const {
        for (std::size_t i = 1; i < Reports.size(); ++i) {
            if (Reports[i].Value < Reports[i - 1].Value) return false;
        }
        return true;
    }

    void ExpectEveryReportOnTheMainThreadBeforeCompletion() const {
        for (const Report& report : Reports) {
            EXPECT_TRUE(report.OnMainThread) << report.Value;
            EXPECT_FALSE(report.AfterCompletion) << report.Value;
            EXPECT_GE(report.Value, 0.0f);
            EXPECT_LE(report.Value, 1.0f);
        }
    }

    const std::string Body = Pattern(BodySize);
    SteppedLoop Loop;
    LoopbackHttpServer Server;
    HandlerGate Gate;  // after the server: opened before the server stops
    std::optional<CurlHttpClient> Client{std::in_place};
    std::vector<Report> Reports;
    bool Done = false;
    std::optional<HttpResponse> Response;
    std::optional<Task<bool>> Sending;
};

TEST_F(CurlHttpClientProgressTest, AKnownLengthReportsItsShareAsItArrivesAndEndsWithExactlyOne) {
    ServeInHalves();
    Send("/halves");
    ASSERT_TRUE(Loop.PumpUntil([this] { return !Reports.empty(); }));
    EXPECT_GT(Reports.back().Value, 0.0f);
    EXPECT_LT(Reports.back().Value, 1.0f);
    EXPECT_FALSE(Done);

    Gate.Open();
    AwaitResponse();
    ASSERT_TRUE(Response.has_value());
    EXPECT_TRUE(Response->IsSuccess());
    EXPECT_EQ(Response->Body, Body);
    ASSERT_FALSE(Reports.empty());
    EXPECT_EQ(Reports.back().Value, 1.0f);
    EXPECT_TRUE(ReportsAreOrdered());
    ExpectEveryReportOnTheMainThreadBeforeCompletion();
    // 1 comes once, from the completion itself.
    EXPECT_EQ(std::count_if(Reports.begin(), Reports.end(), [](const Report& r) { return r.Value == 1.0f; }), 1);
}

TEST_F(CurlHttpClientProgressTest, AnUnknownLengthReportsOnlyTheFinalOne) {
    Server.Get("/chunked", [this](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [this](std::size_t offset, httplib::DataSink& sink) {
                                                  constexpr std::size_t Chunk = 32 * 1024;
                                                  if (offset >= Body.size()) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  const std::string part = Body.substr(offset, Chunk);
                                                  return sink.write(part.data(), part.size());
                                              });
    });
    Send("/chunked");
    AwaitResponse();
    ASSERT_TRUE(Response.has_value());
    EXPECT_TRUE(Response->IsSuccess());
    EXPECT_EQ(Response->Body, Body);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, 1.0f);
    ExpectEveryReportOnTheMainThreadBeforeCompletion();
}

TEST_F(CurlHttpClientProgressTest, AnErrorStatusWithItsWholeBodyStillEndsWithOne) {
    Server.Get("/missing", [this](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content(Body, "text/plain");
    });
    Send("/missing");
    AwaitResponse();
    ASSERT_TRUE(Response.has_value());
    EXPECT_EQ(Response->StatusCode, 404);
    ASSERT_FALSE(Reports.empty());
    EXPECT_EQ(Reports.back().Value, 1.0f);
    EXPECT_TRUE(ReportsAreOrdered());
    ExpectEveryReportOnTheMainThreadBeforeCompletion();
}

enum class Ending { Cancelled, ClientDestroyed, ConnectionDropped };

class CurlHttpClientEarlyEndTest : public CurlHttpClientProgressTest, public testing::WithParamInterface<Ending> {};

// Once the transfer is cut short the reports seen so far are the last ones: no final 1,
// and nothing a worker had already queued on the frame loop.
TEST_P(CurlHttpClientEarlyEndTest, ReportsNothingMoreOnceTheTransferIsCutShort) {
    ServeInHalves(GetParam() == Ending::ConnectionDropped);
    CancellationTokenSource source;
    Send("/halves", source.Token());
    ASSERT_TRUE(Loop.PumpUntil([this] { return !Reports.empty(); }));

    const std::size_t reportsBefore = Reports.size();
    Gate.Open();
    if (GetParam() != Ending::ConnectionDropped) {
        // Let the rest of the body arrive without running a frame, so that a report or
        // the completion is already queued on the loop when the transfer is cut short.
        ASSERT_TRUE(Testing::PumpFramesUntil(
            [] {}, [this] { return Loop.Loop().PendingCount(Async::PlayerLoopTiming::Update) > 0; }));
    }
    switch (GetParam()) {
        case Ending::Cancelled:
            source.Cancel();
            break;
        case Ending::ClientDestroyed:
            Client.reset();
            break;
        case Ending::ConnectionDropped:
            break;
    }
    AwaitResponse();

    ASSERT_TRUE(Response.has_value());
    if (GetParam() == Ending::ClientDestroyed) {
        // The response may have been on its way already; only the reports are cut.
        EXPECT_TRUE(Response->Cancelled || Response->IsSuccess());
    } else {
        EXPECT_FALSE(Response->IsSuccess());
        EXPECT_EQ(Response->Cancelled, GetParam() == Ending::Cancelled);
    }
    if (GetParam() != Ending::ConnectionDropped) {
        EXPECT_EQ(Reports.size(), reportsBefore);
    }
    for (const Report& report : Reports) EXPECT_LT(report.Value, 1.0f);
    EXPECT_TRUE(ReportsAreOrdered());
    ExpectEveryReportOnTheMainThreadBeforeCompletion();
}

INSTANTIATE_TEST_SUITE_P(EachEnding, CurlHttpClientEarlyEndTest,
                         testing::Values(Ending::Cancelled, Ending::ClientDestroyed, Ending::ConnectionDropped),
                         [](const testing::TestParamInfo<Ending>& ending) {
                             switch (ending.param) {
                                 case Ending::Cancelled:
                                     return "Cancelled";
                                 case Ending::ClientDestroyed:
                                     return "ClientDestroyed";
                                 case Ending::ConnectionDropped:
                                     return "ConnectionDropped";
                             }
                             return "Unknown";
                         });

}  // namespace
}  // namespace Platform::Http
