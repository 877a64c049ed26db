#pragma once

#include <exception>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Json/Document.h"
#include "Platform/Json/ParseResult.h"
#include "Platform/Log/Debug.h"
#include "base/results/APIResponse.h"

namespace Game::GameServices {

// One typed value of the backend's remote configuration. Values are read with the shared
// JSON conversions, which create only types of a fixed registry (a "$type" outside it is
// an error), never a type named freely by the payload.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // The key actually read: key + "_" + the running platform's version without dots in
    // the production environment when the value is version-bound, else the key itself.
    virtual std::string GetFinalKey(const std::string& key, bool isAppVersionBased) const = 0;
    // The value's JSON document; never raises: a failure or a cancellation is the result.
    virtual Platform::Async::Task<Base::Results::APIResponse<Platform::Json::Document>> FetchRemoteConfigDocumentAsync(
        std::string key, bool isAppVersionBased, Platform::Async::CancellationToken cancellationToken) = 0;

    // The value read as TConfig; a value that does not read as TConfig is a failure with
    // the converter's error (logged as an exception).
    template <typename TConfig>
    Platform::Async::Task<Base::Results::APIResponse<TConfig>> FetchRemoteConfigAsync(
        std::string key, bool isAppVersionBased, Platform::Async::CancellationToken cancellationToken) {
        using Response = Base::Results::APIResponse<TConfig>;
        Platform::Async::Task<Base::Results::APIResponse<Platform::Json::Document>> fetching =
            FetchRemoteConfigDocumentAsync(std::move(key), isAppVersionBased, std::move(cancellationToken));
        const Base::Results::APIResponse<Platform::Json::Document> document = co_await fetching;
        if (!document.Success()) co_return Response::FromException(document.Exception());
        Platform::Json::ParseResult<TConfig> value = Platform::Json::Convert<TConfig>(document.Data());
        if (!value) {
            const Response failed = Response::FromError(value.Error());
            Platform::Log::Debug::LogException(failed.Exception());
            co_return failed;
        }
        co_return Response::FromResult(std::move(value).Value());
    }
};

}  // namespace Game::GameServices
