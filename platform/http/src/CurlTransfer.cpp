#include "CurlTransfer.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Platform::Http::Detail {

namespace {

// The engine's web requests follow this many redirects; a chain longer than that is a
// server fault, not something to wait out.
constexpr long MaxRedirects = 32;

// Only the web: an URL from content or a server never reaches file:// or other schemes.
constexpr const char* AllowedProtocols = "http,https";

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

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
        if (HasLineBreak(header.Value)) throw std::invalid_argument("HTTP header value has a line break: " + header.Name);
    }
    if (!(request.TimeoutSeconds >= 0) || std::isinf(request.TimeoutSeconds)) {
        throw std::invalid_argument("HTTP request timeout must be zero or a positive number of seconds");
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
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    if (_progress) {
        set(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnTransferInfo);
        set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
        set(CURLOPT_NOPROGRESS, 0L);
    }
    if (_request.TimeoutSeconds > 0) {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(_request.TimeoutSeconds * 1000.0)));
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

HttpResponse CurlTransfer::Finish(CURLcode result) {
    HttpResponse response;
    long status = 0;
    if (curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) response.StatusCode = status;
    response.Headers = std::move(_responseHeaders);
    response.Body = std::move(_responseBody);
    if (result != CURLE_OK) response.Error = _errorBuffer[0] != '\0' ? _errorBuffer : curl_easy_strerror(result);
    return response;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->_responseBody.append(data, size * count);
    return size * count;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->AddHeaderLine(std::string(data, size * count));
    return size * count;
}

int CurlTransfer::OnTransferInfo(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    // An unknown total (no Content-Length, chunked) gives no share until the end.
    if (downloadTotal <= 0) return 0;
    const auto* transfer = static_cast<CurlTransfer*>(self);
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
