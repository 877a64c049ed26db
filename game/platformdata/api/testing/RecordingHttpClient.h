#pragma once

#include <utility>
#include <vector>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Http/IHttpClient.h"

namespace Game::PlatformData::Testing {

// The real HTTP client, noting each request as it leaves: what it carried and the frame
// loop's real time then. Called and read on the main thread only.
class RecordingHttpClient final : public Platform::Http::IHttpClient {
public:
    struct SentRequest {
        Platform::Http::HttpRequest Request;  // without its progress sink
        double RealtimeSeconds;
    };

    Platform::Async::Task<Platform::Http::HttpResponse> SendAsync(
        Platform::Http::HttpRequest request, Platform::Async::CancellationToken cancellation) override {
        SentRequest sent{request, Now()};
        sent.Request.Progress = nullptr;
        _sent.push_back(std::move(sent));
        return _client.SendAsync(std::move(request), std::move(cancellation));
    }

    const std::vector<SentRequest>& Sent() const { return _sent; }

    static double Now() {
        const Platform::Async::PlayerLoop* loop = Platform::Async::PlayerLoop::Current();
        return loop ? loop->Clock().RealtimeSinceStartup() : 0;
    }

private:
    Platform::Http::CurlHttpClient _client;
    std::vector<SentRequest> _sent;
};

}  // namespace Game::PlatformData::Testing
