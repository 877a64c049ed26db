#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Ui/Texture2D.h"

namespace Base::Files {

// Called with the picture and true, or with null and false when it could not be had.
using DownloadedImageCallback =
    std::function<void(std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success)>;

// Pictures by address (profile pictures and other remote images of the screens), decoded
// into textures and cached. Main thread only.
class IImageDownloadService {
public:
    virtual ~IImageDownloadService() = default;

    // False (and no image) for an empty or blank address; otherwise the cache lookup.
    virtual bool TryGetCachedImage(const std::string& url, std::shared_ptr<const Platform::Ui::Texture2D>& image) = 0;
    // Stores or replaces the cached picture of the address (after an upload of a new
    // one); ignored for an empty or blank address.
    virtual void UpdateCacheImage(const std::string& url, std::shared_ptr<const Platform::Ui::Texture2D> value) = 0;
    // A blank address calls nothing; a cached one answers at once, before returning;
    // anything else is queued. The call-back is never called once the token is cancelled.
    virtual void DownloadImage(std::string url, Platform::Async::CancellationToken cancellationToken,
                               DownloadedImageCallback callback) = 0;
};

}  // namespace Base::Files
