#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Http/IHttpClient.h"
#include "base/files/IImageDownloadService.h"
#include "base/files/ImageDownloadConfig.h"

namespace Base::Files {

// Downloads pictures first in, first out, at most MaxConcurrentDownloads at a time, over
// the HTTP client; decodes them (PNG, JPEG, WebP, within the configured limits) on the
// thread pool and hands them back on the main thread; keeps them in a bounded cache.
//
// A download that fails answers (null, false): a failed exchange or an error status
// silently, an empty body, one above the limits or one that does not decode with an
// error line. A cancelled one answers nothing. A call-back that throws is logged and the
// queue goes on. Disposing the service (or destroying it) cancels what is under way and
// drops the queue: no call-back runs after that.
class BasicImageDownloadService final : public IImageDownloadService, public Platform::Di::IDisposable {
public:
    // Resolves the HTTP client and the ImageDownloadConfig.
    explicit BasicImageDownloadService(Platform::Di::IObjectResolver& resolver);
    BasicImageDownloadService(std::shared_ptr<Platform::Http::IHttpClient> httpClient, ImageDownloadConfig config);
    ~BasicImageDownloadService() override;
    BasicImageDownloadService(const BasicImageDownloadService&) = delete;
    BasicImageDownloadService& operator=(const BasicImageDownloadService&) = delete;

    bool TryGetCachedImage(const std::string& url, std::shared_ptr<const Platform::Ui::Texture2D>& image) override;
    void UpdateCacheImage(const std::string& url, std::shared_ptr<const Platform::Ui::Texture2D> value) override;
    void DownloadImage(std::string url, Platform::Async::CancellationToken cancellationToken,
                       DownloadedImageCallback callback) override;
    void Dispose() override;

    int ConcurrentDownloads() const;
    std::size_t QueuedDownloads() const;
    std::size_t CachedImages() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Base::Files
