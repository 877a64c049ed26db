#include "base/files/BasicImageDownloadService.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <span>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/TextureLoader.h"
#include "base/files/DownloadRequest.h"
#include "base/files/ImageCache.h"
#include "base/files/UrlRedaction.h"
#include "base/utils/StringUtils.h"

namespace Base::Files {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Texture = std::shared_ptr<const Platform::Ui::Texture2D>;

// Everything a download under way touches. Downloads hold it by shared pointer, so one
// that resumes after the service is gone finds it still there (and disposed).
struct BasicImageDownloadService::State {
    State(std::shared_ptr<Platform::Http::IHttpClient> http, ImageDownloadConfig config)
        : Http(std::move(http)),
          Config(config),
          Cache(static_cast<std::size_t>(std::max(config.MaxCachedImages, 0)),
                static_cast<std::uint64_t>(std::max<std::int64_t>(config.MaxCachedBytes, 0))) {}

    std::shared_ptr<Platform::Http::IHttpClient> Http;
    ImageDownloadConfig Config;
    ImageCache Cache;
    std::deque<DownloadRequest> Queue;
    int ConcurrentDownloads = 0;
    // Set while DownloadNext takes requests from the queue; a nested call (from a
    // call-back, or a download that ended at once) leaves the work to the running one.
    bool Pumping = false;
    bool Disposed = false;
    CancellationTokenSource Disposal;
};

namespace {

using State = BasicImageDownloadService::State;

bool IsWebPAddress(const std::string& url) {
    constexpr std::string_view suffix = ".webp";
    return url.size() >= suffix.size() && url.compare(url.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The last path segment of the address, without query or fragment: the texture's name.
std::string ImageName(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string("image") : name;
}

void LogFailure(const std::string& url, const std::string& reason) {
    const std::string shown = UrlRedaction::ForLog(url);
    if (IsWebPAddress(url)) {
        Platform::Log::Debug::LogError(fmt::format("Failed to decoded Webp image at url {}, error: {}", shown, reason));
    } else {
        Platform::Log::Debug::LogError(fmt::format("Error downloading texture from URL: {} ({})", shown, reason));
    }
}

// A call-back is the screens' code: whatever it throws is logged here and goes no
// further, so the queue that called it keeps moving.
void Invoke(const DownloadedImageCallback& callback, const std::string& url, const Texture& texture, bool success) {
    if (!callback) return;
    try {
        callback(texture, success);
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Platform::Log::Debug::LogError(
            fmt::format("An image download call-back failed for URL {}: {}", UrlRedaction::ForLog(url), error.what()));
    } catch (...) {
        Platform::Log::Debug::LogError(fmt::format(
            "An image download call-back failed for URL {}: an exception of unknown type", UrlRedaction::ForLog(url)));
    }
}

void Resolve(const State& state, const DownloadRequest& request, const Texture& texture, bool success) {
    if (state.Disposed || request.CancellationToken.IsCancellationRequested()) return;
    Invoke(request.Callback, request.Url, texture, success);
}

Platform::Http::HttpRequest MakeRequest(const std::string& url, const ImageDownloadConfig& config) {
    Platform::Http::HttpRequest request;
    request.Method = "GET";
    request.Url = url;
    request.TimeoutSeconds = config.RequestTimeoutSeconds;
    request.ConnectTimeoutSeconds = config.ConnectTimeoutSeconds;
    request.StalledTransferSeconds = config.StalledTransferSeconds;
    return request;
}

Platform::Ui::ImageLoadLimits DecodeLimits(const ImageDownloadConfig& config) {
    Platform::Ui::ImageLoadLimits limits;
    limits.MaxFileBytes = static_cast<std::size_t>(std::max<std::int64_t>(config.MaxBodyBytes, 0));
    limits.MaxWidth = config.MaxImageWidth;
    limits.MaxHeight = config.MaxImageHeight;
    limits.MaxPixels = config.MaxImagePixels;
    return limits;
}

// One picture: the exchange on the main thread, the decoding on the thread pool, the
// result back on the main thread. Null for every failure and for a cancellation.
Task<Texture> DownloadTextureAsync(std::shared_ptr<State> state, std::string url, CancellationToken token) {
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({token, state->Disposal.Token()});
    const CancellationToken cancellation = linked.Token();
    if (cancellation.IsCancellationRequested()) co_return nullptr;
    if (url.size() > static_cast<std::size_t>(std::max(state->Config.MaxUrlLength, 0))) {
        LogFailure(url, fmt::format("its address is longer than {} characters", state->Config.MaxUrlLength));
        co_return nullptr;
    }

    Platform::Http::HttpResponse response;
    std::string refused;
    try {
        Task<Platform::Http::HttpResponse> sending =
            state->Http->SendAsync(MakeRequest(url, state->Config), cancellation);
        response = co_await sending;
    } catch (const std::exception& error) {
        // The HTTP layer refuses an address it cannot send (not absolute, not parsed).
        refused = error.what();
    }
    if (!refused.empty()) {
        LogFailure(url, refused);
        co_return nullptr;
    }
    if (response.Cancelled || cancellation.IsCancellationRequested()) co_return nullptr;
    // A failed exchange or an error status answers (null, false) without a line: a
    // missing picture is common and the screens show their placeholder.
    if (!response.IsSuccess()) co_return nullptr;
    const Platform::Ui::ImageLoadLimits limits = DecodeLimits(state->Config);
    if (response.Body.empty()) {
        LogFailure(url, "the response body is empty");
        co_return nullptr;
    }
    if (response.Body.size() > limits.MaxFileBytes) {
        LogFailure(url, fmt::format("the response body of {} bytes is above the limit of {}", response.Body.size(),
                                    limits.MaxFileBytes));
        co_return nullptr;
    }

    const std::string body = std::move(response.Body);
    const std::string name = ImageName(url);
    bool onPool = true;
    try {
        co_await Platform::Async::SwitchToThreadPool();
    } catch (const Platform::Async::OperationCanceledException&) {
        onPool = false;  // the frame loop is shutting down
    }
    if (!onPool) co_return nullptr;
    Platform::Ui::TextureLoadResult decoded = Platform::Ui::TextureLoader::LoadFromMemory(
        std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()), name, limits);
    co_await Platform::Async::SwitchToMainThread();

    if (cancellation.IsCancellationRequested()) co_return nullptr;
    if (!decoded.Ok()) {
        LogFailure(url, decoded.Error);
        co_return nullptr;
    }
    co_return decoded.Loaded;
}

void DownloadNext(const std::shared_ptr<State>& state);

// One request taken from the queue. The counter comes down whatever happened, and the
// queue moves on, so no outcome (a throwing call-back included) can stall it.
Task<void> ProcessAsync(std::shared_ptr<State> state, DownloadRequest request) {
    ++state->ConcurrentDownloads;
    Texture texture;
    try {
        Task<Texture> downloading = DownloadTextureAsync(state, request.Url, request.CancellationToken);
        texture = co_await downloading;
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
    if (texture && !state->Disposed) state->Cache.Store(request.Url, texture);
    Resolve(*state, request, texture, texture != nullptr);
    --state->ConcurrentDownloads;
    DownloadNext(state);
}

// Starts queued requests, front first, while there is a free slot.
//   inputs: the queue, the cache, the counter of downloads under way;
//   state:  Pumping, so that nested calls return at once and this loop stays flat however
//           many requests end synchronously (cancelled ones, cache hits);
//   output: each request taken is answered from the cache at once or started (and the
//           counter raised by its download).
void DownloadNext(const std::shared_ptr<State>& state) {
    if (state->Pumping) return;
    state->Pumping = true;
    struct PumpingReset {
        State& Owner;
        ~PumpingReset() { Owner.Pumping = false; }
    } reset{*state};
    // A configuration of 0 would stop every download; one always runs.
    const int slots = std::max(state->Config.MaxConcurrentDownloads, 1);
    while (!state->Disposed && !state->Queue.empty() && state->ConcurrentDownloads < slots) {
        DownloadRequest request = std::move(state->Queue.front());
        state->Queue.pop_front();
        // A request for the same address finished while this one waited.
        if (Texture cached = state->Cache.Find(request.Url)) {
            Resolve(*state, request, cached, true);
            continue;
        }
        Platform::Async::Forget(ProcessAsync(state, std::move(request)));
    }
}

}  // namespace

BasicImageDownloadService::BasicImageDownloadService(Platform::Di::IObjectResolver& resolver)
    : BasicImageDownloadService(resolver.Resolve<Platform::Http::IHttpClient>(),
                                *resolver.Resolve<ImageDownloadConfig>()) {}

BasicImageDownloadService::BasicImageDownloadService(std::shared_ptr<Platform::Http::IHttpClient> httpClient,
                                                     ImageDownloadConfig config)
    : _state(std::make_shared<State>(std::move(httpClient), config)) {}

BasicImageDownloadService::~BasicImageDownloadService() { Dispose(); }

bool BasicImageDownloadService::TryGetCachedImage(const std::string& url, Texture& image) {
    image = nullptr;
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(url)) return false;
    image = _state->Cache.Find(url);
    return image != nullptr;
}

void BasicImageDownloadService::UpdateCacheImage(const std::string& url, Texture value) {
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(url)) return;
    _state->Cache.Store(url, std::move(value));
}

void BasicImageDownloadService::DownloadImage(std::string url, CancellationToken cancellationToken,
                                              DownloadedImageCallback callback) {
    if (_state->Disposed || Base::Utils::StringUtils::IsNullOrWhiteSpace(url)) return;
    if (Texture cached = _state->Cache.Find(url)) {
        Invoke(callback, url, cached, true);
        return;
    }
    _state->Queue.push_back(DownloadRequest{std::move(url), std::move(cancellationToken), std::move(callback)});
    DownloadNext(_state);
}

void BasicImageDownloadService::Dispose() {
    if (_state->Disposed) return;
    _state->Disposed = true;
    _state->Queue.clear();
    try {
        _state->Disposal.Cancel();
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

int BasicImageDownloadService::ConcurrentDownloads() const { return _state->ConcurrentDownloads; }
std::size_t BasicImageDownloadService::QueuedDownloads() const { return _state->Queue.size(); }
std::size_t BasicImageDownloadService::CachedImages() const { return _state->Cache.Count(); }

}  // namespace Base::Files
