#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "CurlTransfer.h"

namespace Platform::Http::Detail {

// The one thread that drives every transfer of a client through a libcurl multi handle.
//   inputs: transfers to start and ids to cancel, queued from any thread (each queueing
//           wakes the poll), and the stop request;
//   state:  the running transfers by id, touched by this thread alone;
//   output: every transfer ends exactly once (finished, failed, stalled past its limit,
//           cancelled, or abandoned at stop) with its response posted to the current
//           frame loop's Update point.
// The thread holds its worker alive until it ends, so the worker may be let go from any
// thread, its own included (the last owner of a client can be a completion that resumed
// there).
class CurlWorker : public std::enable_shared_from_this<CurlWorker> {
public:
    static std::shared_ptr<CurlWorker> Create();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // False when libcurl could not make the multi handle: nothing can be sent.
    bool IsAvailable() const { return _multi != nullptr; }
    std::uint64_t NextId();
    // False once stopping: the transfer was not taken.
    bool Start(std::unique_ptr<CurlTransfer>& transfer);
    void Cancel(std::uint64_t id);
    // Ends every transfer as abandoned and joins the thread (from the worker's own
    // thread it only asks it to end). Idempotent.
    void Stop();

private:
    CurlWorker();
    void Run();
    void TakeQueued(std::vector<std::unique_ptr<CurlTransfer>>& starting, std::vector<std::uint64_t>& cancelling,
                    bool& stopping);
    void Add(std::unique_ptr<CurlTransfer> transfer);
    void Remove(std::uint64_t id, HttpResponse response);
    void CollectFinished();
    // Ends the transfers that moved nothing within their stall limit; returns how long
    // the poll may wait before the next one could run out.
    std::chrono::milliseconds ExpireStalled();
    static void Complete(std::unique_ptr<CurlTransfer> transfer, HttpResponse response);

    CURLM* _multi;
    std::mutex _mutex;
    std::vector<std::unique_ptr<CurlTransfer>> _starting;
    std::vector<std::uint64_t> _cancelling;
    bool _stopping = false;
    std::uint64_t _nextId = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<CurlTransfer>> _running;
    std::thread _thread;
};

}  // namespace Platform::Http::Detail
