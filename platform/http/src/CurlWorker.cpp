#include "CurlWorker.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "CancelledResponse.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"

namespace Platform::Http::Detail {

namespace {

// New work, cancellations and the stop request wake the poll at once, libcurl shortens
// the wait by itself for its own timers, and the nearest stall deadline shortens it for
// ours; this bound only caps the wait if a wakeup were ever lost.
constexpr std::chrono::milliseconds PollTimeout{1000};

}  // namespace

CurlWorker::CurlWorker() : _multi(curl_multi_init()) {
    if (!_multi) Log::Debug::LogError("CurlHttpClient: could not create the transfer engine; every request will fail");
}

std::shared_ptr<CurlWorker> CurlWorker::Create() {
    std::shared_ptr<CurlWorker> worker(new CurlWorker());
    if (worker->_multi) worker->_thread = std::thread([self = worker] { self->Run(); });
    return worker;
}

CurlWorker::~CurlWorker() {
    Stop();
    if (_multi) curl_multi_cleanup(_multi);
}

std::uint64_t CurlWorker::NextId() {
    std::lock_guard lock(_mutex);
    return _nextId++;
}

bool CurlWorker::Start(std::unique_ptr<CurlTransfer>& transfer) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping || !_multi) return false;
        _starting.push_back(std::move(transfer));
    }
    curl_multi_wakeup(_multi);
    return true;
}

void CurlWorker::Cancel(std::uint64_t id) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping || !_multi) return;
        _cancelling.push_back(id);
    }
    curl_multi_wakeup(_multi);
}

void CurlWorker::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _stopping = true;
    }
    if (!_thread.joinable()) return;
    curl_multi_wakeup(_multi);
    if (_thread.get_id() == std::this_thread::get_id()) {
        _thread.detach();  // Run sees the stop when this completion returns, and ends
        return;
    }
    _thread.join();
}

void CurlWorker::TakeQueued(std::vector<std::unique_ptr<CurlTransfer>>& starting,
                            std::vector<std::uint64_t>& cancelling, bool& stopping) {
    std::lock_guard lock(_mutex);
    starting.swap(_starting);
    cancelling.swap(_cancelling);
    stopping = _stopping;
}

void CurlWorker::Run() {
    for (;;) {
        std::vector<std::unique_ptr<CurlTransfer>> starting;
        std::vector<std::uint64_t> cancelling;
        bool stopping = false;
        TakeQueued(starting, cancelling, stopping);

        // Added before the cancellations so that a request cancelled right after it was
        // queued is found and ends as cancelled.
        for (auto& transfer : starting) Add(std::move(transfer));
        if (stopping) break;
        for (std::uint64_t id : cancelling) Remove(id, CancelledResponse(CancelledText));

        int stillRunning = 0;
        const CURLMcode performed = curl_multi_perform(_multi, &stillRunning);
        if (performed != CURLM_OK) {
            Log::Debug::LogWarning(std::string("CurlHttpClient: transfer step failed: ") +
                                   curl_multi_strerror(performed));
        }
        CollectFinished();
        const std::chrono::milliseconds wait = ExpireStalled();

        const CURLMcode polled = curl_multi_poll(_multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        if (polled != CURLM_OK) {
            Log::Debug::LogWarning(std::string("CurlHttpClient: waiting for the network failed: ") +
                                   curl_multi_strerror(polled));
        }
    }

    std::vector<std::uint64_t> abandoned;
    for (const auto& [id, transfer] : _running) abandoned.push_back(id);
    for (std::uint64_t id : abandoned) Remove(id, CancelledResponse(AbandonedText));
}

void CurlWorker::Add(std::unique_ptr<CurlTransfer> transfer) {
    bool stopping = false;
    {
        std::lock_guard lock(_mutex);
        stopping = _stopping;
    }
    if (stopping) {
        Complete(std::move(transfer), CancelledResponse(AbandonedText));
        return;
    }
    const CURLMcode added = curl_multi_add_handle(_multi, transfer->Handle());
    if (added != CURLM_OK) {
        HttpResponse failed;
        failed.Error = std::string("Could not start the HTTP transfer: ") + curl_multi_strerror(added);
        Complete(std::move(transfer), std::move(failed));
        return;
    }
    transfer->MarkActive();
    const std::uint64_t id = transfer->Id();
    _running.emplace(id, std::move(transfer));
}

void CurlWorker::Remove(std::uint64_t id, HttpResponse response) {
    auto found = _running.find(id);
    if (found == _running.end()) return;  // already finished: the first outcome stands
    std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
    _running.erase(found);
    curl_multi_remove_handle(_multi, transfer->Handle());
    Complete(std::move(transfer), std::move(response));
}

void CurlWorker::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* data = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &data);
        auto* transfer = static_cast<CurlTransfer*>(data);
        if (!transfer) continue;
        const CURLcode result = message->data.result;
        Remove(transfer->Id(), transfer->Finish(result));
    }
}

std::chrono::milliseconds CurlWorker::ExpireStalled() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::uint64_t> stalled;
    std::chrono::milliseconds wait = PollTimeout;
    for (const auto& [id, transfer] : _running) {
        const auto deadline = transfer->StallDeadline();
        if (!deadline) continue;
        if (*deadline <= now) {
            stalled.push_back(id);
            continue;
        }
        // Rounded up, so that the poll never wakes just before the deadline and spins.
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*deadline - now));
    }
    for (std::uint64_t id : stalled) {
        const auto found = _running.find(id);
        Remove(id, found->second->FinishStalled());
    }
    return wait;
}

void CurlWorker::Complete(std::unique_ptr<CurlTransfer> transfer, HttpResponse response) {
    Async::TaskCompletionSource<HttpResponse> completion = transfer->Completion();
    std::shared_ptr<TransferProgress> progress = transfer->Progress();
    transfer.reset();  // the handle is released here, on the worker, never on the main thread
    Async::PlayerLoop* loop = Async::PlayerLoop::Current();
    if (!loop) {
        // Only when the client outlives the frame loop, which is a shutdown-order bug:
        // the waiter resumes on this thread rather than never.
        Log::Debug::LogWarning(
            "CurlHttpClient: no frame loop to hand a response back to; completing it off the main thread");
        if (progress) progress->Stop();  // its sink may only run on the main thread
        completion.TrySetResult(std::move(response));
        return;
    }
    loop->Post(Async::PlayerLoopTiming::Update,
               [completion, progress = std::move(progress), response = std::move(response)]() mutable {
                   // A response that arrived has its whole body, whatever its status.
                   if (progress) progress->Finish(response.Error.empty() && !response.Cancelled);
                   completion.TrySetResult(std::move(response));
               });
}

}  // namespace Platform::Http::Detail
