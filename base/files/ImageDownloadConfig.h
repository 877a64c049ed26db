#pragma once

#include <cstdint>

#include "Platform/Json/Members.h"

namespace Base::Files {

// Limits of the image downloads (content/config/ImageDownloadConfig.json). Pictures come
// from addresses in other players' records, so nothing about them is trusted: every size
// is checked before it costs memory.
struct ImageDownloadConfig {
    // Downloads under way at once; the rest wait in the queue. At least one always runs.
    int MaxConcurrentDownloads = 5;
    // The whole exchange; a picture that takes longer is given up.
    double RequestTimeoutSeconds = 30;
    double ConnectTimeoutSeconds = 10;
    // No byte moved for this long: the server went silent.
    double StalledTransferSeconds = 15;
    // A response body above this is refused before decoding: profile pictures are a few
    // hundred kilobytes; 16 MiB leaves room for a large photo.
    std::int64_t MaxBodyBytes = 16 * 1024 * 1024;
    // The pixel size a picture may declare (a WebP or PNG header can claim far more than
    // its bytes hold): 4096 x 4096 RGBA is 64 MiB decoded.
    int MaxImageWidth = 4096;
    int MaxImageHeight = 4096;
    std::int64_t MaxImagePixels = 4096LL * 4096LL;
    // An address longer than this is refused: storage keys stay far below it, and the
    // cache keeps every address it holds.
    int MaxUrlLength = 2048;
    // The cache drops its least recently used pictures beyond either limit: a session
    // that meets hundreds of players must not keep every picture it ever showed.
    int MaxCachedImages = 512;
    std::int64_t MaxCachedBytes = 256LL * 1024LL * 1024LL;
};

KORVO_JSON_MEMBERS(ImageDownloadConfig,
                   Platform::Json::Member("MaxConcurrentDownloads", &ImageDownloadConfig::MaxConcurrentDownloads),
                   Platform::Json::Member("RequestTimeoutSeconds", &ImageDownloadConfig::RequestTimeoutSeconds),
                   Platform::Json::Member("ConnectTimeoutSeconds", &ImageDownloadConfig::ConnectTimeoutSeconds),
                   Platform::Json::Member("StalledTransferSeconds", &ImageDownloadConfig::StalledTransferSeconds),
                   Platform::Json::Member("MaxBodyBytes", &ImageDownloadConfig::MaxBodyBytes),
                   Platform::Json::Member("MaxImageWidth", &ImageDownloadConfig::MaxImageWidth),
                   Platform::Json::Member("MaxImageHeight", &ImageDownloadConfig::MaxImageHeight),
                   Platform::Json::Member("MaxImagePixels", &ImageDownloadConfig::MaxImagePixels),
                   Platform::Json::Member("MaxUrlLength", &ImageDownloadConfig::MaxUrlLength),
                   Platform::Json::Member("MaxCachedImages", &ImageDownloadConfig::MaxCachedImages),
                   Platform::Json::Member("MaxCachedBytes", &ImageDownloadConfig::MaxCachedBytes))

}  // namespace Base::Files
