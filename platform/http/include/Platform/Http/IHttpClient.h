#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Http/HttpMessages.h"

namespace Platform::Http {

// Asynchronous HTTP exchanges. Call on the main thread while a frame loop is current;
// the returned task completes on the main thread (through the frame loop's queue), so
// the awaiting code may touch game state. See HttpResponse for what each outcome looks
// like: the task itself fails only for a malformed request (std::invalid_argument).
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual Async::Task<HttpResponse> SendAsync(HttpRequest request, Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Http
