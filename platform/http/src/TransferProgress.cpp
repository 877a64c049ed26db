/*
 * Passes shares through one mutex-guarded slot: Report overwrites it and posts a Deliver only if
 * none is queued, and Deliver hands the sink whatever is newest when its frame runs.
 */
#include "TransferProgress.h"

#include "Platform/Async/PlayerLoop.h"

namespace Platform::Http::Detail {

TransferProgress::TransferProgress(Sink sink, std::shared_ptr<const std::atomic<bool>> clientAlive)
    : _sink(std::move(sink)), _clientAlive(std::move(clientAlive)) {}

bool TransferProgress::CanReport() const { return !_stopped && *_clientAlive; }

void TransferProgress::Report(float share) {
    // The negated comparison drops NaN as well as zero and negatives.
    if (!(share > 0) || share >= 1 || !CanReport()) return;
    {
        std::lock_guard lock(_mutex);
        if (share <= _latest) return;
        _latest = share;
        if (_queued) return;  // the queued delivery will read the newer value
        _queued = true;
    }
    Async::PlayerLoop* loop = Async::PlayerLoop::Current();
    if (!loop) return;  // no main thread to report on; the completion path says so
    loop->Post(Async::PlayerLoopTiming::Update, [self = shared_from_this()] { self->Deliver(); });
}

void TransferProgress::Deliver() {
    float share = 0;
    {
        std::lock_guard lock(_mutex);
        // Cleared under the same lock that reads the value, so a later Report posts a new
        // delivery.
        _queued = false;
        share = _latest;
    }
    // Checked again because a stop may come between the post and this frame.
    if (!CanReport() || !_sink || share <= _delivered) return;
    _delivered = share;
    _sink(share);
}

void TransferProgress::Finish(bool bodyComplete) {
    // The final 1 must precede Stop, after which CanReport is false.
    if (bodyComplete && CanReport() && _sink) {
        _delivered = 1;
        _sink(1.0f);
    }
    Stop();
    _sink = nullptr;
}

}  // namespace Platform::Http::Detail
