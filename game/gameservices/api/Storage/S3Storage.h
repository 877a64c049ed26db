#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Http/HttpMessages.h"
#include "Platform/Http/IHttpClient.h"
#include "game/gameservices/api/IStorageService.h"
#include "game/gameservices/api/Storage/StorageConfig.h"
#include "game/gameservices/api/Storage/StorageTypeRegistry.h"

namespace Game::GameServices {

// Object storage over plain HTTP requests to full object addresses (path-style or
// virtual-host bucket addresses alike). It adds no authorisation: the address is used
// unchanged and the bucket's access rules decide. Nothing is retried; callers decide.
//
// A failure's Error is the transport's text, "HTTP <status>" with the storage's error
// code when the answer carried one, or what was wrong with the body; a download is read
// as JSON only within MaxDownloadBytes and only when its "$type" names are registered.
class S3Storage final : public IStorageService {
public:
    static constexpr const char* ContentTypeHeader = "Content-Type";
    static constexpr const char* JsonContentType = "application/json";

    // Resolves the HTTP client and the StorageConfig; the registry is the fixed one.
    explicit S3Storage(Platform::Di::IObjectResolver& resolver);
    S3Storage(std::shared_ptr<Platform::Http::IHttpClient> httpClient, StorageConfig config,
              const StorageTypeRegistry& registry = StorageTypeRegistry::Fixed());

    Platform::Async::Task<Base::Results::APIResponse<>> UploadFileAsync(
        std::string filePath, std::string contentType, std::string data,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Base::Results::APIResponse<Platform::Json::Document>> DownloadJsonAsync(
        std::string url, int timeoutSeconds, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Base::Results::APIResponse<>> UploadJsonAsync(
        std::string filePath, Platform::Json::Document document,
        Platform::Async::CancellationToken cancellationToken) override;

    // "HTTP 403 (AccessDenied)" for an error status, the transport's text otherwise.
    static std::string TransferError(const Platform::Http::HttpResponse& response);

private:
    std::shared_ptr<Platform::Http::IHttpClient> _httpClient;
    StorageConfig _config;
    const StorageTypeRegistry& _registry;
};

}  // namespace Game::GameServices
