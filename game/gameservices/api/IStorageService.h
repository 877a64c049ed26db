#pragma once

#include <exception>
#include <string>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Json/Document.h"
#include "Platform/Json/ParseResult.h"
#include "base/results/APIResponse.h"

namespace Game::GameServices {

// Object storage by full object address (a bucket's base address and an object key).
// Every outcome is a result, except a request that cannot be built at all (see
// UploadFileAsync); a cancellation is a cancelled result. Main thread only.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    // PUT of the bytes with the content type. A malformed address or a blank content type
    // is the caller's mistake: the task fails with std::invalid_argument.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> UploadFileAsync(
        std::string filePath, std::string contentType, std::string data,
        Platform::Async::CancellationToken cancellationToken) = 0;

    // GET of the object, read as one JSON document within timeoutSeconds (0: no limit).
    // A failed exchange or error status, an empty, null or oversized body, text that is
    // not JSON and a "$type" that names none of our registered types are failures.
    virtual Platform::Async::Task<Base::Results::APIResponse<Platform::Json::Document>> DownloadJsonAsync(
        std::string url, int timeoutSeconds, Platform::Async::CancellationToken cancellationToken) = 0;

    // The document written with the shared settings of saved data (indented) and sent as
    // "application/json"; a request that cannot be built is a failed result here.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> UploadJsonAsync(
        std::string filePath, Platform::Json::Document document,
        Platform::Async::CancellationToken cancellationToken) = 0;

    // The object read as T (its JSON members, see Platform::Json); a document that does
    // not fit T is a failure with the reader's message.
    template <typename T>
    Platform::Async::Task<Base::Results::APIResponse<T>> DownloadFileAsync(
        std::string url, int timeoutSeconds, Platform::Async::CancellationToken cancellationToken) {
        Platform::Async::Task<Base::Results::APIResponse<Platform::Json::Document>> downloading =
            DownloadJsonAsync(std::move(url), timeoutSeconds, std::move(cancellationToken));
        Base::Results::APIResponse<Platform::Json::Document> document = co_await downloading;
        if (!document.Success()) co_return Base::Results::APIResponse<T>::FromException(document.Exception());
        Platform::Json::ParseResult<T> read = Platform::Json::Convert<T>(document.Data());
        if (!read) co_return Base::Results::APIResponse<T>::FromError(read.Error());
        co_return Base::Results::APIResponse<T>::FromResult(std::move(read).Value());
    }

    // Any object with a JSON form, stored as JSON; one that cannot be written is a failure.
    template <typename T>
    Platform::Async::Task<Base::Results::APIResponse<>> UploadObjectAsync(
        std::string filePath, const T& obj, Platform::Async::CancellationToken cancellationToken) {
        Platform::Json::Document document;
        try {
            document = obj;
        } catch (...) {
            return Platform::Async::FromResult(Base::Results::APIResponse<>::FromException(std::current_exception()));
        }
        return UploadJsonAsync(std::move(filePath), std::move(document), std::move(cancellationToken));
    }
};

}  // namespace Game::GameServices
