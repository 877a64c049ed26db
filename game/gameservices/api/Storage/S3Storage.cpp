/*
 * Sends each upload or JSON download as a single HTTP request and folds the outcome into a
 * response: success, cancelled or failed. UploadJsonAsync turns its document into text and hands
 * it to UploadFileAsync, so both uploads share the address check, size limit and timeouts.
 * DownloadJsonAsync passes the answer through a chain of checks before giving out the document.
 * The members are set at construction and only read afterwards; the registry is held by reference
 * and must outlive the service.
 */
#include "game/gameservices/api/Storage/S3Storage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Json/ParseResult.h"
#include "Platform/Json/SerializerSettings.h"
#include "base/files/UrlRedaction.h"
#include "base/results/UtcDateTime.h"
#include "base/utils/StringUtils.h"

namespace Game::GameServices {

using Base::Results::APIResponse;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using DocumentResponse = APIResponse<Platform::Json::Document>;

namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold for non-ASCII bytes; the cast prevents that.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// An object address is an absolute http(s) address with a host; anything else is the
// caller's mistake, reported before anything is sent.
void RequireObjectAddress(const std::string& url) {
    // Index of the first character after the scheme; 0 means that neither scheme matched.
    std::size_t host = 0;
    if (StartsWithIgnoringCase(url, "https://")) host = 8;
    else if (StartsWithIgnoringCase(url, "http://")) host = 7;
    if (host == 0 || host >= url.size() || url[host] == '/') {
        throw std::invalid_argument("Invalid object address: \"" + Base::Files::UrlRedaction::ForLog(url) + "\"");
    }
}

// The <Code> of the storage's XML error document, when the body is one.
std::string ErrorCode(const std::string& body) {
    const std::size_t open = body.find("<Code>");
    if (open == std::string::npos) return {};
    // 6 is the length of "<Code>". In "<Code>AccessDenied</Code>" start is 6 and close is 18, so
    // 12 characters are returned.
    const std::size_t start = open + 6;
    const std::size_t close = body.find("</Code>", start);
    // Text longer than 64 characters is not taken as a code, which keeps the error line short; the
    // empty result leaves the status alone in it.
    if (close == std::string::npos || close - start > 64) return {};
    return body.substr(start, close - start);
}

}  // namespace

// The configuration is copied, so later changes to the resolved object do not reach this service.
S3Storage::S3Storage(Platform::Di::IObjectResolver& resolver)
    : S3Storage(resolver.Resolve<Platform::Http::IHttpClient>(), *resolver.Resolve<StorageConfig>()) {}

S3Storage::S3Storage(std::shared_ptr<Platform::Http::IHttpClient> httpClient, StorageConfig config,
                     const StorageTypeRegistry& registry)
    : _httpClient(std::move(httpClient)), _config(config), _registry(registry) {}

std::string S3Storage::TransferError(const Platform::Http::HttpResponse& response) {
    // The transport's own text wins; the status is used only when there is none.
    if (!response.Error.empty()) return response.Error;
    std::string text = "HTTP " + std::to_string(response.StatusCode);
    if (const std::string code = ErrorCode(response.Body); !code.empty()) text += " (" + code + ")";
    return text;
}

Task<APIResponse<>> S3Storage::UploadFileAsync(std::string filePath, std::string contentType, std::string data,
                                               CancellationToken cancellationToken) {
    // Building the request: its errors are the caller's and reach it as exceptions.
    RequireObjectAddress(filePath);
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(contentType)) {
        throw std::invalid_argument("An upload needs a content type");
    }
    // A negative limit becomes 0 first, because a direct cast to unsigned would turn it into a
    // huge one. At 0 only an empty body passes.
    const auto maxBytes = static_cast<std::uint64_t>(std::max<std::int64_t>(_config.MaxUploadBytes, 0));
    if (data.size() > maxBytes) {
        // Unlike the two argument checks above, excess size comes back as a failed response. The
        // size must be read before data is moved into the request.
        co_return APIResponse<>::FromError(
            fmt::format("The upload of {} bytes is above the limit of {} bytes", data.size(), maxBytes));
    }
    Platform::Http::HttpRequest request;
    request.Method = "PUT";
    request.Url = std::move(filePath);
    request.Body = std::move(data);
    request.Headers.push_back({ContentTypeHeader, std::move(contentType)});
    request.TimeoutSeconds = _config.UploadTimeoutSeconds;
    request.ConnectTimeoutSeconds = _config.ConnectTimeoutSeconds;
    request.StalledTransferSeconds = _config.StalledTransferSeconds;

    std::optional<APIResponse<>> result;
    try {
        Task<Platform::Http::HttpResponse> sending = _httpClient->SendAsync(std::move(request), cancellationToken);
        const Platform::Http::HttpResponse response = co_await sending;
        // The token is checked as well, so an upload that finished just as it was cancelled
        // reports cancelled, even though the object may already be stored.
        if (response.Cancelled || cancellationToken.IsCancellationRequested()) {
            result.emplace(APIResponse<>::FromCancelled());
        } else if (response.IsSuccess()) {
            result.emplace(APIResponse<>::FromSuccess(Base::Results::UtcNow()));
        } else {
            result.emplace(APIResponse<>::FromError(TransferError(response)));
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        result.emplace(APIResponse<>::FromCancelled());
    } catch (...) {
        result.emplace(APIResponse<>::FromException(std::current_exception()));
    }
    // Each branch and each catch fills result, so it is never empty here.
    co_return std::move(*result);
}

Task<DocumentResponse> S3Storage::DownloadJsonAsync(std::string url, int timeoutSeconds,
                                                    CancellationToken cancellationToken) {
    std::optional<DocumentResponse> result;
    try {
        // Taken before url is moved into the request; the error texts below need it.
        const std::string shown = Base::Files::UrlRedaction::ForLog(url);
        Platform::Http::HttpRequest request;
        request.Method = "GET";
        request.Url = std::move(url);
        request.TimeoutSeconds = timeoutSeconds;
        request.ConnectTimeoutSeconds = _config.ConnectTimeoutSeconds;
        request.StalledTransferSeconds = _config.StalledTransferSeconds;
        Task<Platform::Http::HttpResponse> sending = _httpClient->SendAsync(std::move(request), cancellationToken);
        const Platform::Http::HttpResponse response = co_await sending;

        // The limit applies to the received body, before it is parsed; a body of exactly maxBytes
        // passes.
        const auto maxBytes = static_cast<std::uint64_t>(std::max<std::int64_t>(_config.MaxDownloadBytes, 0));
        if (response.Cancelled || cancellationToken.IsCancellationRequested()) {
            result.emplace(DocumentResponse::FromCancelled());
        } else if (!response.IsSuccess()) {
            // The status is judged before the body, since an error answer may carry XML, which
            // would otherwise surface as a JSON parse error.
            result.emplace(DocumentResponse::FromError(TransferError(response)));
        } else if (response.Body.size() > maxBytes) {
            result.emplace(
                DocumentResponse::FromError(fmt::format("The object at {} is larger than {} bytes", shown, maxBytes)));
        } else if (Base::Utils::StringUtils::IsNullOrWhiteSpace(response.Body)) {
            result.emplace(DocumentResponse::FromError("The object at " + shown + " is empty"));
        } else if (auto document = Platform::Json::ParseDocument(response.Body); !document) {
            result.emplace(DocumentResponse::FromError(document.Error()));
        } else if (document.Value().is_null()) {
            // The text "null" is valid JSON and parses, so it needs its own check.
            result.emplace(DocumentResponse::FromError("The object at " + shown + " holds null"));
        } else if (const auto foreign = _registry.FindForeignType(document.Value())) {
            // foreign completes the sentence, for instance: names the type "X", which is none of
            // ours. This check comes before the document is handed out, so callers never receive
            // an unregistered "$type".
            result.emplace(DocumentResponse::FromError("The object at " + shown + " names " + *foreign));
        } else {
            result.emplace(DocumentResponse::FromResult(std::move(document).Value()));
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        result.emplace(DocumentResponse::FromCancelled());
    } catch (...) {
        result.emplace(DocumentResponse::FromException(std::current_exception()));
    }
    co_return std::move(*result);
}

// Exceptions that UploadFileAsync raises for a bad address are caught here, so this method returns
// them as a failed response.
Task<APIResponse<>> S3Storage::UploadJsonAsync(std::string filePath, Platform::Json::Document document,
                                               CancellationToken cancellationToken) {
    std::optional<APIResponse<>> result;
    try {
        // The upload limit counts this text, indentation included.
        std::string text = document.dump(Platform::Json::SerializerSettings::SavedData().Indent);
        Task<APIResponse<>> uploading =
            UploadFileAsync(std::move(filePath), JsonContentType, std::move(text), cancellationToken);
        APIResponse<> uploaded = co_await uploading;
        result.emplace(std::move(uploaded));
    } catch (const Platform::Async::OperationCanceledException&) {
        result.emplace(APIResponse<>::FromCancelled());
    } catch (...) {
        result.emplace(APIResponse<>::FromException(std::current_exception()));
    }
    co_return std::move(*result);
}

}  // namespace Game::GameServices
