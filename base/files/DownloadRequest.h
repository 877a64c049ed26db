#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "base/files/IImageDownloadService.h"

namespace Base::Files {

// One queued picture download.
struct DownloadRequest {
    std::string Url;
    Platform::Async::CancellationToken CancellationToken;
    DownloadedImageCallback Callback;  // may be empty
};

}  // namespace Base::Files
