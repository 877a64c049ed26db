#pragma once

#include <atomic>
#include <memory>

#include "Platform/Http/Fwd.h"
#include "Platform/Http/IHttpClient.h"

namespace Platform::Http {

// IHttpClient over libcurl's multi interface, on one worker thread the client owns.
// The worker never runs caller code: each finished exchange is posted to the current
// frame loop's Update point, where the awaiting coroutine resumes.
//
// Cancelling the token aborts the transfer; the task then completes with a Cancelled
// response at the next Update. Destroying the client aborts every transfer still
// running the same way; the client must be destroyed before the frame loop it posts to.
// Progress reports end at once with either, even those already queued on the frame loop.
class CurlHttpClient final : public IHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Async::Task<HttpResponse> SendAsync(HttpRequest request, Async::CancellationToken cancellation) override;

private:
    std::shared_ptr<Detail::CurlWorker> _worker;
    // Read by every transfer's progress before each report; false once destroyed.
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace Platform::Http
