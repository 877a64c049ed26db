#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Platform::Http {

// One header line. Order and repeats are kept as given or received.
struct HttpHeader {
    std::string Name;
    std::string Value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = std::vector<HttpHeader>;

// The value of the first header of that name, compared ignoring ASCII case; null when
// there is none.
const std::string* FindHeader(const HttpHeaders& headers, const std::string& name);

// One exchange to send. A request that cannot be sent as written (no method, an URL
// that does not parse, a header without name or value, a line break inside a header, a
// limit that is negative or not a finite number) is a programmer's error: SendAsync
// fails with std::invalid_argument before anything leaves the machine.
//
// Redirects are followed for GET and HEAD only. Any other method ends at the redirect:
// its 3xx answer is the response, so a POST is never turned into a GET that drops its
// body, nor its body and headers (keys, tokens) re-sent to an address the caller did not
// choose.
struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers;
    std::string Body;  // bytes, sent as they are; empty sends no body
    // The whole exchange, connecting included; 0 waits as long as it takes.
    double TimeoutSeconds = 0;
    // Name lookup and connecting (TLS handshake included) must end within this, so a
    // server that never answers the connection fails the exchange; 0 keeps libcurl's
    // own limit (300 s). Ten seconds covers a slow mobile network's handshake.
    double ConnectTimeoutSeconds = 10;
    // The exchange fails when no byte has moved either way for this long, counted from
    // its start, however long it has run in all: a server that holds a request, or a
    // connection that went silent, ends instead of leaving the caller waiting for ever.
    // 0 never gives up. Thirty seconds outlasts any pause of a healthy server. A server
    // that trickles a byte now and then never stalls: only TimeoutSeconds ends that.
    double StalledTransferSeconds = 30;
    // The longest response body taken in; 0 takes any length. A longer one ends the
    // exchange: at once when its declared length is longer, else when the limit is
    // reached, so no more than the limit is ever held. The largest answer this program
    // asks for (the learning stack) stays in the single megabytes: 64 MiB is far past any
    // honest one, and still fits in memory.
    std::size_t MaxResponseBytes = 64 * 1024 * 1024;
    // Optional sink of download progress: the share of the response body received, 0 to
    // 1. Called on the main thread only, through the frame loop, with non-decreasing
    // values; the latest value wins when the transfer outruns the frames. A final 1 comes
    // right before the completion of every exchange whose response arrived in full (any
    // status); a body of unknown length reports nothing before that. No call after the
    // completion, nor once the token was cancelled or the client destroyed.
    std::function<void(float)> Progress;
};

// The outcome of one exchange. Transport outcomes are values, never exceptions:
//   a response came:         StatusCode (any, 404 and 500 included, and the 3xx of a
//                            redirect that is not followed), Headers, Body; Error empty
//   the transfer failed:     Error holds the transport's text (refused, timed out, TLS...);
//                            StatusCode is 0 unless a status line had arrived first;
//                            TimedOut when one of the request's time limits ran out,
//                            TooLarge when the body was longer than MaxResponseBytes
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
    // The body was longer than the request's MaxResponseBytes; Body is then empty.
    bool TooLarge = false;

    // A response came with a 2xx status.
    bool IsSuccess() const { return Error.empty() && !Cancelled && StatusCode >= 200 && StatusCode < 300; }
};

}  // namespace Platform::Http
