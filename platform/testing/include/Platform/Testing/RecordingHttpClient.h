#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Http/IHttpClient.h"

namespace Platform::Testing {

// The real HTTP client, noting what each request carried, the frame loop's real time when
// it left and when its answer was handed back. Pauses between attempts are then measured
// from an answer to the next request, however long the answers took to travel. Called
// and read on the main thread only.
class RecordingHttpClient final : public Http::IHttpClient {
public:
    struct Exchange {
        Http::HttpRequest Request;  // without its progress sink
        double SentAt = 0;
        double AnsweredAt = -1;  // -1 while under way
    };

    Async::Task<Http::HttpResponse> SendAsync(Http::HttpRequest request,
                                              Async::CancellationToken cancellation) override {
        Exchange exchange{request, Now()};
        exchange.Request.Progress = nullptr;
        _exchanges->push_back(std::move(exchange));
        Async::Task<Http::HttpResponse> sending = _client.SendAsync(std::move(request), std::move(cancellation));
        return Track(_exchanges, _exchanges->size() - 1, std::move(sending));
    }

    const std::vector<Exchange>& Sent() const { return *_exchanges; }

    static double Now() {
        const Async::PlayerLoop* loop = Async::PlayerLoop::Current();
        return loop ? loop->Clock().RealtimeSinceStartup() : 0;
    }

private:
    // The notes are shared with the answer's wait, which may end after the client is gone.
    static Async::Task<Http::HttpResponse> Track(std::shared_ptr<std::vector<Exchange>> exchanges, std::size_t index,
                                                 Async::Task<Http::HttpResponse> sending) {
        Http::HttpResponse response = co_await sending;
        (*exchanges)[index].AnsweredAt = Now();
        co_return response;
    }

    Http::CurlHttpClient _client;
    std::shared_ptr<std::vector<Exchange>> _exchanges = std::make_shared<std::vector<Exchange>>();
};

}  // namespace Platform::Testing
