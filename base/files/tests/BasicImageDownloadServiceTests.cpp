/*
 * Runs the image download service against a local HTTP server and checks its answers, queue,
 * cache, error lines and disposal. The fixture supplies the server, the service, the loop and the
 * recorded log; answers to network downloads are awaited by pumping that loop. Gates hold server
 * handlers back, so a test decides when a download may end and can look at the counters in
 * between. Tests that need other limits build their own fixture from a changed config instead of
 * inheriting it.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/HandlerGate.h"
#include "Platform/Testing/SourceTree.h"
#include "base/files/tests/ImageDownloadTestSupport.h"
#include "base/serialization/ConfigAssetLoader.h"

namespace Base::Files {
namespace {

using Platform::Log::LogType;
using Platform::Testing::HandlerGate;
using Testing::Answer;
using Testing::ImageDownloadFixture;
using Testing::Png;
using Testing::WebP;

// Start of the line logged for a throwing call-back; the address, ": " and the cause follow it.
constexpr const char* CallbackFailure = "An image download call-back failed for URL ";

class BasicImageDownloadServiceTest : public testing::Test, public ImageDownloadFixture {
protected:
    // Every numbered picture "/img/<n>.png" answers the same PNG.
    void ServeNumberedPictures() {
        // One pattern route serves any number, so a test can ask for as many distinct addresses,
        // and thus distinct cache entries, as it likes.
        Server.Get(R"(/img/(\d+)\.png)", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Png(), "image/png");
        });
    }
    std::string Numbered(int n) const { return Url("/img/" + std::to_string(n) + ".png"); }
};

TEST_F(BasicImageDownloadServiceTest, DecodesPicturesAndAnswersACachedOneAtOnce) {
    Server.Get("/ada.png",
               [](const httplib::Request&, httplib::Response& response) { response.set_content(Png(), "image/png"); });
    Server.Get("/ben.webp", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(WebP(), "image/webp");
    });
    // The two downloads may end in either order, so the checks below hold for both pictures: each
    // is 4 x 2 pixels.
    std::vector<Answer> answers;
    Service.DownloadImage(Url("/ada.png"), {}, [&answers](auto texture, bool ok) { answers.push_back({texture, ok}); });
    Service.DownloadImage(Url("/ben.webp"), {}, [&answers](auto texture, bool ok) {
        answers.push_back({texture, ok});
    });
    ASSERT_TRUE(Loop.PumpUntil([&] { return answers.size() == 2; }));
    for (const Answer& answer : answers) {
        ASSERT_TRUE(answer.Success);
        ASSERT_NE(answer.Texture, nullptr);
        EXPECT_EQ(answer.Texture->GetWidth(), 4);
        EXPECT_EQ(answer.Texture->GetHeight(), 2);
    }

    // The cache answers before DownloadImage returns, without the network.
    bool answered = false;
    Service.DownloadImage(Url("/ada.png"), {}, [&answered](auto texture, bool ok) { answered = ok && texture; });
    EXPECT_TRUE(answered);
    // Still the two requests from above: the repeated address did not reach the server.
    EXPECT_EQ(Server.RequestCount(), 2u);
    std::shared_ptr<const Platform::Ui::Texture2D> cached;
    EXPECT_TRUE(Service.TryGetCachedImage(Url("/ben.webp"), cached));
    EXPECT_NE(cached, nullptr);

    // A blank address calls nothing and is never cached.
    Service.DownloadImage(" \t", {}, [&answered](auto, bool) { answered = false; });
    // The flag is still true from the cached answer; a call-back for the blank address would have
    // cleared it.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(Service.TryGetCachedImage("", cached));
    // The variable held the WebP picture until now, so null shows that a miss also clears the
    // output.
    EXPECT_EQ(cached, nullptr);
    EXPECT_EQ(Log.Count(LogType::Error), 0u);
}

// Uses the default limit of five. With seven requests, two have to wait, and each gate opened lets
// exactly one of them move up.
TEST_F(BasicImageDownloadServiceTest, SevenRequestsRunFiveAtATimeInQueueOrder) {
    std::array<HandlerGate, 7> gates;
    Server.Get(R"(/img/(\d+)\.png)", [&gates](const httplib::Request& request, httplib::Response& response) {
        // The number in the address picks the gate, so each download can be released on its own.
        gates[std::stoul(request.matches[1])].WaitInside();
        response.set_content(Png(), "image/png");
    });
    std::vector<int> answered;
    for (int i = 0; i < 7; ++i) {
        Service.DownloadImage(Numbered(i), {}, [&answered, i](auto, bool ok) {
            EXPECT_TRUE(ok);
            answered.push_back(i);
        });
    }
    // Checked before the loop is pumped: slots and queue places are already taken when
    // DownloadImage returns.
    EXPECT_EQ(Service.ConcurrentDownloads(), 5);
    EXPECT_EQ(Service.QueuedDownloads(), 2u);
    // The first five may reach the server in any order. Waiting for all of them makes index 5
    // below certain to be the first request that came from the queue.
    ASSERT_TRUE(Loop.PumpUntil([&] { return Server.RequestCount() == 5; }));

    gates[0].Open();
    ASSERT_TRUE(Loop.PumpUntil([&] { return answered.size() == 1; }));
    // One download ended and one left the queue, so five are still under way and one waits.
    EXPECT_EQ(Service.ConcurrentDownloads(), 5);
    EXPECT_EQ(Service.QueuedDownloads(), 1u);
    ASSERT_TRUE(Loop.PumpUntil([&] { return Server.RequestCount() == 6; }));
    EXPECT_EQ(Server.Requests()[5].Path, "/img/5.png");

    gates[1].Open();
    ASSERT_TRUE(Loop.PumpUntil([&] { return Server.RequestCount() == 7; }));
    EXPECT_EQ(Server.Requests()[6].Path, "/img/6.png");
    // Gates 0 and 1 are opened a second time here, which changes nothing for their finished
    // requests.
    for (HandlerGate& gate : gates) gate.Open();
    ASSERT_TRUE(Loop.PumpUntil([&] { return answered.size() == 7; }));
    EXPECT_EQ(Service.ConcurrentDownloads(), 0);
}

// A call-back that throws used to leave its download counted for ever: five of them and
// the queue stood still.
TEST_F(BasicImageDownloadServiceTest, ThrowingCallbacksAreLoggedAndTheQueueGoesOn) {
    // Six throwing call-backs are one more than the five slots. Requests 5 and 6 wait in the queue
    // and can start only if a slot is given back after a call-back has thrown.
    ServeNumberedPictures();
    for (int i = 0; i < 6; ++i) {
        Service.DownloadImage(Numbered(i), {},
                              [](auto, bool) { throw std::runtime_error("the picture's screen is gone"); });
    }
    bool lastArrived = false;
    Service.DownloadImage(Numbered(6), {}, [&lastArrived](auto, bool ok) { lastArrived = ok; });
    // Picture 6 may arrive before another download has ended, so the wait also asks for an idle
    // service; otherwise the count of error lines could be taken too early.
    ASSERT_TRUE(Loop.PumpUntil([&] { return lastArrived && Service.ConcurrentDownloads() == 0; }));
    EXPECT_EQ(Service.QueuedDownloads(), 0u);
    EXPECT_EQ(Log.Lines(LogType::Error).size(), 6u);

    // A cached answer's call-back is guarded the same way.
    EXPECT_NO_THROW(Service.DownloadImage(Numbered(0), {}, [](auto, bool) { throw 42; }));
    // Picture 0 has failed twice by now: first after its download, then from the cache. The int
    // thrown the second time is no std::exception and has no message to log, hence the "unknown
    // type" text.
    EXPECT_EQ(Log.Count(LogType::Error, CallbackFailure + Numbered(0) + ": the picture's screen is gone"), 1u);
    EXPECT_EQ(Log.Count(LogType::Error, CallbackFailure + Numbered(0) + ": an exception of unknown type"), 1u);
    // Six lines from the downloads and one from the cached answer.
    EXPECT_EQ(Log.Lines(LogType::Error).size(), 7u);
}

// Request 5 is the first one waiting when its token is cancelled, so the next free slot has to
// pass it over and go to request 6.
TEST_F(BasicImageDownloadServiceTest, ARequestCancelledInTheQueueIsSkippedSilently) {
    std::array<HandlerGate, 7> gates;
    Server.Get(R"(/img/(\d+)\.png)", [&gates](const httplib::Request& request, httplib::Response& response) {
        gates[std::stoul(request.matches[1])].WaitInside();
        response.set_content(Png(), "image/png");
    });
    std::vector<int> answered;
    Platform::Async::CancellationTokenSource cancelled;
    for (int i = 0; i < 7; ++i) {
        // Only request 5 gets a token that can be cancelled here; the others get a default one.
        Service.DownloadImage(Numbered(i), i == 5 ? cancelled.Token() : Platform::Async::CancellationToken(),
                              [&answered, i](auto, bool) { answered.push_back(i); });
    }
    // With five requests at the server the slots are full, so the cancellation surely meets
    // request 5 in the queue and not under way.
    ASSERT_TRUE(Loop.PumpUntil([&] { return Server.RequestCount() == 5; }));
    cancelled.Cancel();
    gates[0].Open();
    ASSERT_TRUE(Loop.PumpUntil([&] { return Server.RequestCount() == 6; }));
    // The sixth request to arrive is for picture 6: the cancelled one never reached the server.
    EXPECT_EQ(Server.Requests()[5].Path, "/img/6.png");
    for (HandlerGate& gate : gates) gate.Open();
    ASSERT_TRUE(Loop.PumpUntil([&] { return answered.size() == 6; }));
    // A few more steps give a wrongly kept call-back the chance to show itself before the list is
    // compared.
    Loop.Steps(3);
    std::sort(answered.begin(), answered.end());  // those under way together end in any order
    EXPECT_EQ(answered, (std::vector<int>{0, 1, 2, 3, 4, 6})) << "no call-back for the cancelled request";
    std::shared_ptr<const Platform::Ui::Texture2D> cached;
    EXPECT_FALSE(Service.TryGetCachedImage(Numbered(5), cached));
    EXPECT_EQ(Service.ConcurrentDownloads(), 0);
}

// Each failure answers (null, false) once and caches nothing; only what the picture
// itself got wrong is an error line (a missing picture is common).
TEST(BasicImageDownloadServiceFailures, EachFailureAnswersOnceAndOnlyBadPicturesAreLogged) {
    // The limits are small enough for tiny bodies to break them: the test pictures are 4 pixels
    // wide, one more than the 3 allowed here.
    ImageDownloadConfig config;
    config.MaxBodyBytes = 300;
    config.MaxImageWidth = 3;
    config.MaxUrlLength = 120;
    ImageDownloadFixture fixture(config);
    const std::string png = Png();
    // Keeps the cases apart: were the PNG itself above the body limit, "/wide.png" would be
    // refused for its bytes and not for its width.
    ASSERT_LT(png.size(), 300u);
    // The handler runs after this lambda has returned, so it keeps its own copies of body and
    // status. Each body is sent as image/png, even the WebP one, so the WebP error line below
    // cannot come from the content type.
    auto serve = [&fixture](const std::string& path, std::string body, int status = 200) {
        fixture.Server.Get(path, [body, status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "image/png");
        });
    };
    serve("/empty.png", "");
    serve("/null.png", "null");
    // Begins as a valid PNG and is at least 300 bytes too long with its padding, so only the size
    // limit speaks against it.
    serve("/large.png", png + std::string(300, '\0'));
    serve("/wide.png", png);
    serve("/wide.webp", WebP());
    serve("/missing.png", "<Error/>", 404);
    const std::string refused = "http://127.0.0.1:1/refused.png";
    // The 120 letters and the slash alone exceed the limit of 120, whatever the server's address
    // adds. The query is there to show that it stays out of the log.
    const std::string tooLong = fixture.Url("/" + std::string(120, 'a') + ".png?signature=secret");

    struct Case {
        std::string Url;
        std::string Line;  // the whole error line; empty: none
    };
    const std::string prefix = "Error downloading texture from URL: ";
    // Lines are compared whole. For the wide pictures, 4x2 breaks only the width of 3; the height
    // of 4096 and the 16777216 pixels (4096 x 4096) in the text are the untouched defaults.
    const std::vector<Case> cases = {
        {fixture.Url("/empty.png"), prefix + fixture.Url("/empty.png") + " (the response body is empty)"},
        {fixture.Url("/null.png"),
         prefix + fixture.Url("/null.png") +
             " (Cannot load the picture 'null.png': it is neither PNG, JPEG, WebP, BMP nor GIF)"},
        {fixture.Url("/large.png"), prefix + fixture.Url("/large.png") + " (the response body of " +
                                        std::to_string(png.size() + 300) + " bytes is above the limit of 300)"},
        {fixture.Url("/wide.png"),
         prefix + fixture.Url("/wide.png") +
             " (Cannot load the picture 'wide.png': its size 4x2 is above the limit of 3x4096 "
             "and 16777216 pixels)"},
        {fixture.Url("/wide.webp"), "Failed to decoded Webp image at url " + fixture.Url("/wide.webp") +
                                        ", error: Cannot load the picture 'wide.webp': its size 4x2 is above the limit "
                                        "of 3x4096 and 16777216 pixels"},
        {fixture.Url("/missing.png"), ""},
        {refused, ""},
        // The address's query never reaches a line.
        {tooLong, prefix + tooLong.substr(0, tooLong.find('?')) + "?... (its address is longer than 120 characters)"},
    };
    for (const Case& c : cases) {
        std::vector<Answer> answers;
        fixture.Service.DownloadImage(c.Url, {}, [&answers](auto texture, bool ok) {
            answers.push_back({texture, ok});
        });
        ASSERT_TRUE(fixture.Loop.PumpUntil([&] { return !answers.empty(); })) << c.Url;
        // Extra steps after the first answer, so that a second one would be counted.
        fixture.Loop.Steps(2);
        ASSERT_EQ(answers.size(), 1u) << c.Url;
        EXPECT_FALSE(answers[0].Success) << c.Url;
        EXPECT_EQ(answers[0].Texture, nullptr) << c.Url;
        std::shared_ptr<const Platform::Ui::Texture2D> cached;
        EXPECT_FALSE(fixture.Service.TryGetCachedImage(c.Url, cached)) << c.Url;
        const auto errors = fixture.Log.Lines(LogType::Error);
        // A missing picture and a refused connection still answer with a failure, but must leave
        // the error log empty.
        if (c.Line.empty()) {
            EXPECT_TRUE(errors.empty()) << c.Url << ": " << (errors.empty() ? "" : errors[0].Message);
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.Url;
            EXPECT_EQ(errors[0].Message, c.Line);
        }
        // The cases share one fixture; without this the next case would count the lines of this
        // one.
        fixture.Log.Clear();
    }
    EXPECT_EQ(fixture.Service.CachedImages(), 0u);
}

// Three pictures go into a cache for two. At 4 x 2 pixels they stay far below the default byte
// limit, so the count limit alone decides what is dropped.
TEST(BasicImageDownloadServiceLimits, TheCacheKeepsTheMostRecentPicturesOnly) {
    ImageDownloadConfig config;
    config.MaxCachedImages = 2;
    ImageDownloadFixture fixture(config);
    fixture.Server.Get(R"(/img/(\d+)\.png)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(Png(), "image/png");
    });
    for (int i = 0; i < 3; ++i) {
        bool done = false;
        fixture.Service.DownloadImage(fixture.Url("/img/" + std::to_string(i) + ".png"), {},
                                      [&done](auto, bool ok) { done = ok; });
        // Waiting for each picture in turn fixes the order of use as 0, 1, 2, so picture 0 is the
        // one to go.
        ASSERT_TRUE(fixture.Loop.PumpUntil([&] { return done; }));
    }
    std::shared_ptr<const Platform::Ui::Texture2D> cached;
    EXPECT_FALSE(fixture.Service.TryGetCachedImage(fixture.Url("/img/0.png"), cached));
    EXPECT_TRUE(fixture.Service.TryGetCachedImage(fixture.Url("/img/1.png"), cached));
    EXPECT_TRUE(fixture.Service.TryGetCachedImage(fixture.Url("/img/2.png"), cached));
    EXPECT_EQ(fixture.Service.CachedImages(), 2u);
}

TEST_F(BasicImageDownloadServiceTest, DisposingCancelsWhatIsUnderWayAndCallsNothingMore) {
    HandlerGate gate;
    Server.Get("/held.png", [&gate](const httplib::Request&, httplib::Response& response) {
        gate.WaitInside();
        response.set_content(Png(), "image/png");
    });
    int calls = 0;
    Service.DownloadImage(Url("/held.png"), {}, [&calls](auto, bool) { ++calls; });
    // Disposal has to meet a download that is really under way, so the test waits until the
    // server's handler has been entered.
    ASSERT_TRUE(Loop.PumpUntil([&] { return gate.Entered(); }));
    Service.Dispose();
    // The gate has not been opened, so the count falls to 0 without the server having answered.
    ASSERT_TRUE(Loop.PumpUntil([&] { return Service.ConcurrentDownloads() == 0; }));
    // A request made after disposal must stay silent too; the counter covers both call-backs.
    Service.DownloadImage(Url("/held.png"), {}, [&calls](auto, bool) { ++calls; });
    Loop.Steps(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Log.Count(LogType::Error), 0u);
}

// Compares the JSON forms, which covers the members listed for KORVO_JSON_MEMBERS without naming
// them here. A default changed in the code but not in the asset, or the reverse, fails this test.
TEST(ImageDownloadConfigTest, TheShippedAssetHoldsTheCodeDefaults) {
    const auto shipped = Base::Serialization::ConfigAssetLoader::Load<ImageDownloadConfig>(
        Platform::Testing::SourceRoot() / "content/config/ImageDownloadConfig.json");
    ASSERT_TRUE(shipped.Success()) << shipped.Error();
    const ImageDownloadConfig defaults;
    EXPECT_EQ(Platform::Json::Document(shipped.Value()), Platform::Json::Document(defaults));
}

}  // namespace
}  // namespace Base::Files
