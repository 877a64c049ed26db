#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Http/HttpMessages.h"
#include "TransferProgress.h"

namespace Platform::Http::Detail {

// One exchange: the easy handle, the buffers libcurl writes into and the completion
// the awaiting coroutine waits on. Made on the caller's thread, then owned by the
// worker thread until it finishes.
class CurlTransfer {
public:
    // progress may be null: nothing is reported. The request's own Progress is not used
    // here, so that no caller code ends up owned by the worker thread.
    CurlTransfer(std::uint64_t id, HttpRequest request, Async::TaskCompletionSource<HttpResponse> completion,
                 std::shared_ptr<TransferProgress> progress);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Throws std::invalid_argument for a request that cannot be sent as written.
    static void Validate(const HttpRequest& request);

    // Sets the handle up for the request; the error text, empty on success.
    std::string Prepare();

    // The outcome of a finished transfer, from libcurl's result code.
    HttpResponse Finish(CURLcode result);
    // The outcome of a transfer ended because nothing moved within the stall limit.
    HttpResponse FinishStalled();

    // Worker thread. The stall clock starts when the worker takes the transfer, and every
    // byte received or sent (headers included) restarts it.
    void MarkActive() { _lastActivity = std::chrono::steady_clock::now(); }
    // When the transfer counts as stalled if nothing moves before; none without a limit.
    std::optional<std::chrono::steady_clock::time_point> StallDeadline() const;

    std::uint64_t Id() const { return _id; }
    CURL* Handle() const { return _easy; }
    Async::TaskCompletionSource<HttpResponse>& Completion() { return _completion; }
    const std::shared_ptr<TransferProgress>& Progress() const { return _progress; }

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnTransferInfo(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                              curl_off_t uploaded);
    void AddHeaderLine(std::string line);

    HttpResponse Outcome(const char* error, bool timedOut);
    HttpResponse TooLargeOutcome();

    std::uint64_t _id;
    HttpRequest _request;  // the body must outlive the transfer: libcurl reads it in place
    Async::TaskCompletionSource<HttpResponse> _completion;
    std::shared_ptr<TransferProgress> _progress;
    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    HttpHeaders _responseHeaders;
    std::string _responseBody;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
    std::chrono::steady_clock::duration _stallLimit{};  // zero: no limit
    std::chrono::steady_clock::time_point _lastActivity = std::chrono::steady_clock::now();
    curl_off_t _bytesMoved = 0;  // received plus sent, as last reported by libcurl
    bool _tooLarge = false;      // the body reached MaxResponseBytes and was cut off
};

}  // namespace Platform::Http::Detail
