#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::Tower {

// One manual download of the own student's stack at a time, stored in the own tower
// without switching the stack it shows. Main thread only.
class IOnDemandStackDownloader {
public:
    using StateChangedListener = std::function<void()>;

    virtual ~IOnDemandStackDownloader() = default;

    // Raised when a download starts and when it ends. The id removes the listener.
    virtual std::uint64_t AddStateChangedListener(StateChangedListener listener) = 0;
    virtual void RemoveStateChangedListener(std::uint64_t id) = 0;
    virtual bool IsDownloading() const = 0;
    // The same as IsDownloading.
    virtual bool IsAnyDownloadActive() const = 0;
    // Downloads under the given source (a new one when null). Fails with std::logic_error
    // while another download runs; false when the download failed or was cancelled.
    virtual Platform::Async::Task<bool> DownloadStackAsync(
        std::shared_ptr<Platform::Async::CancellationTokenSource> customCts) = 0;
};

}  // namespace Game::Tower
