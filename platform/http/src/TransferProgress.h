#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace Platform::Http::Detail {

// Carries one transfer's download progress from the worker thread to the caller's sink
// on the main thread.
//   inputs: Report from the worker (any rate, any value); Finish and Stop from the main
//           thread; Stop also from whichever thread cancels the caller's token;
//   state:  the latest value reported, whether a delivery is already queued on the
//           frame loop, the last value delivered, and whether reports have ended;
//   output: the sink runs on the main thread only, with non-decreasing values, at most
//           one queued delivery per transfer (the latest value wins), never once the
//           transfer was stopped, finished or its client destroyed.
// The worker never touches the sink: it is called, and released, on the main thread.
class TransferProgress : public std::enable_shared_from_this<TransferProgress> {
public:
    using Sink = std::function<void(float)>;

    // clientAlive turns false when the client is destroyed: reports end with it.
    TransferProgress(Sink sink, std::shared_ptr<const std::atomic<bool>> clientAlive);

    // Worker thread: the share of the body received so far. Values of 1 or above wait
    // for Finish, so the final report always comes right before the completion.
    void Report(float share);
    // Main thread, right before the completion is handed back: the final 1 when the
    // body arrived in full, then no more reports.
    void Finish(bool bodyComplete);
    // Any thread: no more reports. The sink itself is released by Finish, on the main
    // thread.
    void Stop() { _stopped = true; }

private:
    void Deliver();
    bool CanReport() const;

    Sink _sink;  // main thread only
    std::shared_ptr<const std::atomic<bool>> _clientAlive;
    std::atomic<bool> _stopped{false};
    std::mutex _mutex;
    float _latest = 0;
    bool _queued = false;
    float _delivered = 0;  // main thread only
};

}  // namespace Platform::Http::Detail
