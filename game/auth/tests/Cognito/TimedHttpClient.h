#pragma once

#include <utility>
#include <vector>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Http/IHttpClient.h"

namespace Game::Auth::Testing {

// The real HTTP client, noting what each request carried, the frame loop's real time when
// it left and when its answer was handed back. Pauses between attempts are then measured
// from an answer to the next request, however long the answers took to travel.
class TimedHttpClient final : public Platform::Http::IHttpClient {
public:
    struct Exchange {
        Platform::Http::HttpRequest Request;  // without its progress sink
        double SentAt = 0;
        double AnsweredAt = -1;  // -1 while under way
    };

    Platform::Async::Task<Platform::Http::HttpResponse> SendAsync(
        Platform::Http::HttpRequest request, Platform::Async::CancellationToken cancellation) override {
        Exchange exchange{request, Now()};
        exchange.Request.Progress = nullptr;
        _exchanges.push_back(std::move(exchange));
        Platform::Async::Task<Platform::Http::HttpResponse> sending = _client.SendAsync(std::move(request), cancellation);
        return Track(this, _exchanges.size() - 1, std::move(sending));
    }

    const std::vector<Exchange>& Sent() const { return _exchanges; }

    static double Now() {
        const Platform::Async::PlayerLoop* loop = Platform::Async::PlayerLoop::Current();
        return loop ? loop->Clock().RealtimeSinceStartup() : 0;
    }

private:
    static Platform::Async::Task<Platform::Http::HttpResponse> Track(
        TimedHttpClient* self, std::size_t index, Platform::Async::Task<Platform::Http::HttpResponse> sending) {
        Platform::Http::HttpResponse response = co_await sending;
        self->_exchanges[index].AnsweredAt = Now();
        co_return response;
    }

    Platform::Http::CurlHttpClient _client;
    std::vector<Exchange> _exchanges;
};

}  // namespace Game::Auth::Testing
