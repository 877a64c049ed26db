#pragma once

#include <string>

#include "Platform/Http/HttpHeader.h"

namespace Platform::Http {

// The outcome of one exchange. Transport outcomes are values, never exceptions:
//   a response came:         StatusCode (any, 404 and 500 included, and the 3xx of a
//                            redirect that is not followed), Headers, Body; Error empty
//   the transfer failed:     Error holds the transport's text (refused, timed out, TLS...);
//                            StatusCode is 0 unless a status line had arrived first;
//                            TimedOut when one of the request's limits ran out
//   cancelled or abandoned:  Cancelled is true and Error says so; StatusCode 0. Both the
//                            caller's token and the destruction of the client end here.
struct HttpResponse {
    long StatusCode = 0;
    HttpHeaders Headers;  // of the final response after redirects
    std::string Body;     // bytes as received
    std::string Error;
    bool Cancelled = false;
    // Connecting, the whole exchange or a stalled transfer took longer than the request
    // allows; Error says which.
    bool TimedOut = false;

    // A response came with a 2xx status.
    bool IsSuccess() const { return Error.empty() && !Cancelled && StatusCode >= 200 && StatusCode < 300; }
};

}  // namespace Platform::Http
