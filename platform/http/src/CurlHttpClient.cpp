#include "Platform/Http/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "CancelledResponse.h"
#include "CurlTransfer.h"
#include "CurlWorker.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Log/Debug.h"
#include "TransferProgress.h"

namespace Platform::Http {

namespace {

// libcurl's process-wide set-up, once, before the first handle; it is never undone
// because other clients may still be running at exit.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (initialized != CURLE_OK) {
            Log::Debug::LogError(std::string("CurlHttpClient: libcurl did not initialise: ") +
                                 curl_easy_strerror(initialized));
        }
    });
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    InitializeCurlOnce();
    _worker = Detail::CurlWorker::Create();
}

CurlHttpClient::~CurlHttpClient() {
    *_alive = false;
    _worker->Stop();
}

Async::Task<HttpResponse> CurlHttpClient::SendAsync(HttpRequest request, Async::CancellationToken cancellation) {
    Detail::CurlTransfer::Validate(request);
    if (cancellation.IsCancellationRequested()) co_return Detail::CancelledResponse(Detail::CancelledText);
    if (!Async::PlayerLoop::Current()) {
        Log::Debug::LogWarning("CurlHttpClient: no frame loop is running; request not sent");
        HttpResponse noLoop;
        noLoop.Error = "No frame loop is running to complete the request";
        co_return noLoop;
    }

    std::shared_ptr<Detail::CurlWorker> worker = _worker;
    if (!worker->IsAvailable()) {
        HttpResponse unavailable;
        unavailable.Error = "The HTTP transfer engine is not available";
        co_return unavailable;
    }
    Async::TaskCompletionSource<HttpResponse> completion;
    Async::Task<HttpResponse> finished = completion.GetTask();
    const std::uint64_t id = worker->NextId();
    std::shared_ptr<Detail::TransferProgress> progress;
    if (request.Progress) {
        progress = std::make_shared<Detail::TransferProgress>(std::move(request.Progress), _alive);
        request.Progress = nullptr;
    }
    // The transfer holds the only source from here on: dropping it cancels the wait.
    auto transfer = std::make_unique<Detail::CurlTransfer>(id, std::move(request), std::move(completion), progress);
    if (std::string error = transfer->Prepare(); !error.empty()) {
        HttpResponse failed;
        failed.Error = std::move(error);
        co_return failed;
    }
    if (!worker->Start(transfer)) co_return Detail::CancelledResponse(Detail::AbandonedText);

    std::weak_ptr<Detail::CurlWorker> weakWorker = worker;
    Async::CancellationTokenRegistration registration = cancellation.Register([weakWorker, id, progress] {
        if (progress) progress->Stop();
        if (auto alive = weakWorker.lock()) alive->Cancel(id);
    });
    HttpResponse response = co_await finished;
    // A token cancelled before the outcome reached the main thread wins over a response
    // that raced it, so a caller never sees data for an exchange it cancelled.
    if (!response.Cancelled && cancellation.IsCancellationRequested()) {
        co_return Detail::CancelledResponse(Detail::CancelledText);
    }
    co_return response;
}

}  // namespace Platform::Http
