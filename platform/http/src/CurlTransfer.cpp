#include "CurlTransfer.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Platform::Http::Detail {

namespace {

// The engine's web requests follow this many redirects; a chain longer than that is a
// server fault, not something to wait out.
constexpr long MaxRedirects = 32;

// Only the web: an URL from content or a server never reaches file:// or other schemes.
constexpr const char* AllowedProtocols = "http,https";

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool IsLimit(double seconds) { return seconds >= 0 && !std::isinf(seconds); }

long Milliseconds(double seconds) { return static_cast<long>(std::ceil(seconds * 1000.0)); }

// GET and HEAD lose nothing when a redirect is followed; every other method would be
// turned into a GET without its body (301, 302, 303) or re-sent with its headers to
// wherever the server points, so it stops at the redirect.
bool FollowsRedirects(const HttpRequest& request) {
    return (request.Method == "GET" || request.Method == "HEAD") && request.Body.empty();
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

CurlTransfer::CurlTransfer(std::uint64_t id, HttpRequest request, Async::TaskCompletionSource<HttpResponse> completion,
                           std::shared_ptr<TransferProgress> progress)
    : _id(id),
      _request(std::move(request)),
      _completion(std::move(completion)),
      _progress(std::move(progress)),
      _easy(curl_easy_init()) {
    _request.Progress = nullptr;
    _stallLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(_request.StalledTransferSeconds));
}

CurlTransfer::~CurlTransfer() {
    if (_easy) curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerList);
}

void CurlTransfer::Validate(const HttpRequest& request) {
    if (request.Method.empty() || HasLineBreak(request.Method) || request.Method.find(' ') != std::string::npos) {
        throw std::invalid_argument("HTTP request method is empty or malformed");
    }
    std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, request.Url.c_str(), 0) != CURLUE_OK) {
        throw std::invalid_argument("HTTP request URL is malformed: " + request.Url);
    }
    for (const HttpHeader& header : request.Headers) {
        if (header.Name.empty() || header.Name.find(':') != std::string::npos || HasLineBreak(header.Name)) {
            throw std::invalid_argument("HTTP header name is empty or malformed: " + header.Name);
        }
        if (header.Value.empty()) throw std::invalid_argument("HTTP header has no value: " + header.Name);
        if (HasLineBreak(header.Value))
            throw std::invalid_argument("HTTP header value has a line break: " + header.Name);
    }
    if (!IsLimit(request.TimeoutSeconds)) {
        throw std::invalid_argument("HTTP request timeout must be zero or a positive number of seconds");
    }
    if (!IsLimit(request.ConnectTimeoutSeconds)) {
        throw std::invalid_argument("HTTP connect timeout must be zero or a positive number of seconds");
    }
    if (!IsLimit(request.StalledTransferSeconds)) {
        throw std::invalid_argument("HTTP stalled-transfer limit must be zero or a positive number of seconds");
    }
}

std::string CurlTransfer::Prepare() {
    if (!_easy) return "Could not create an HTTP transfer";
    CURLcode failed = CURLE_OK;
    const auto set = [this, &failed](CURLoption option, auto value) {
        if (failed != CURLE_OK) return;
        failed = curl_easy_setopt(_easy, option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_URL, _request.Url.c_str());
    set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, _errorBuffer);
    if (FollowsRedirects(_request)) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
    }
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    // The byte counts feed the stall clock as well as the progress sink.
    if (_progress || _stallLimit.count() > 0) {
        set(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnTransferInfo);
        set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
        set(CURLOPT_NOPROGRESS, 0L);
    }
    if (_request.TimeoutSeconds > 0) set(CURLOPT_TIMEOUT_MS, Milliseconds(_request.TimeoutSeconds));
    // A declared length past the limit is refused before any of the body arrives; a body
    // without one (chunked) is cut off in OnBody.
    if (_request.MaxResponseBytes > 0) {
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.MaxResponseBytes));
    }
    if (_request.ConnectTimeoutSeconds > 0) {
        set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(_request.ConnectTimeoutSeconds));
    }

    if (_request.Method == "GET" && _request.Body.empty()) {
        set(CURLOPT_HTTPGET, 1L);
    } else if (_request.Method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        set(CURLOPT_POSTFIELDS, _request.Body.data());
        if (_request.Method != "POST") set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
    }

    for (const HttpHeader& header : _request.Headers) {
        curl_slist* extended = curl_slist_append(_headerList, (header.Name + ": " + header.Value).c_str());
        if (!extended) return "Could not build the HTTP headers";
        _headerList = extended;
    }
    // libcurl would otherwise wait for "100 Continue" before sending a larger body.
    curl_slist* extended = curl_slist_append(_headerList, "Expect:");
    if (!extended) return "Could not build the HTTP headers";
    _headerList = extended;
    set(CURLOPT_HTTPHEADER, _headerList);

    if (failed != CURLE_OK) return std::string("Could not set up the HTTP transfer: ") + curl_easy_strerror(failed);
    return {};
}

HttpResponse CurlTransfer::Outcome(const char* error, bool timedOut) {
    HttpResponse response;
    long status = 0;
    if (curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) response.StatusCode = status;
    response.Headers = std::move(_responseHeaders);
    response.Body = std::move(_responseBody);
    if (error) response.Error = error;
    response.TimedOut = timedOut;
    return response;
}

HttpResponse CurlTransfer::TooLargeOutcome() {
    const std::string text =
        "The response is longer than the limit of " + std::to_string(_request.MaxResponseBytes) + " bytes";
    HttpResponse response = Outcome(text.c_str(), false);
    response.Body.clear();
    response.TooLarge = true;
    return response;
}

HttpResponse CurlTransfer::Finish(CURLcode result) {
    if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED) return TooLargeOutcome();
    if (result == CURLE_OK) return Outcome(nullptr, false);
    return Outcome(_errorBuffer[0] != '\0' ? _errorBuffer : curl_easy_strerror(result),
                   result == CURLE_OPERATION_TIMEDOUT);
}

HttpResponse CurlTransfer::FinishStalled() {
    std::ostringstream text;
    text << "The transfer stalled: nothing was sent or received for " << _request.StalledTransferSeconds << " seconds";
    return Outcome(text.str().c_str(), true);
}

std::optional<std::chrono::steady_clock::time_point> CurlTransfer::StallDeadline() const {
    if (_stallLimit.count() <= 0) return std::nullopt;
    return _lastActivity + _stallLimit;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->MarkActive();
    const std::size_t limit = transfer->_request.MaxResponseBytes;
    if (limit > 0 && size * count > limit - transfer->_responseBody.size()) {
        // Taking less than was offered makes libcurl end the transfer.
        transfer->_tooLarge = true;
        transfer->_responseBody.clear();
        return 0;
    }
    transfer->_responseBody.append(data, size * count);
    return size * count;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->MarkActive();
    transfer->AddHeaderLine(std::string(data, size * count));
    return size * count;
}

int CurlTransfer::OnTransferInfo(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                                 curl_off_t uploaded) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    // A body still going up counts as activity: a large upload is not a stall.
    if (downloaded + uploaded != transfer->_bytesMoved) {
        transfer->_bytesMoved = downloaded + uploaded;
        transfer->MarkActive();
    }
    // An unknown total (no Content-Length, chunked) gives no share until the end.
    if (!transfer->_progress || downloadTotal <= 0) return 0;
    const double share = static_cast<double>(downloaded) / static_cast<double>(downloadTotal);
    transfer->_progress->Report(static_cast<float>(share));
    return 0;  // never aborts: cancelling goes through the worker
}

void CurlTransfer::AddHeaderLine(std::string line) {
    // A status line starts the headers of another response (a redirect, "100 Continue"):
    // only the final response's headers are reported.
    if (line.rfind("HTTP/", 0) == 0) {
        _responseHeaders.clear();
        return;
    }
    if (line.empty()) return;
    if ((line[0] == ' ' || line[0] == '\t') && !_responseHeaders.empty()) {
        // An obsolete folded line continues the previous header's value.
        const std::string more = Trim(line);
        if (!more.empty()) _responseHeaders.back().Value += " " + more;
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) return;  // the blank line that ends the headers
    _responseHeaders.push_back({Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
}

}  // namespace Platform::Http::Detail
