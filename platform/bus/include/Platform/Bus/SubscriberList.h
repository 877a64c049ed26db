#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Bus/Subscription.h"

namespace Platform::Bus {

// The subscribers of one broker, in subscription order.
//   inputs: Add from any thread; the returned Subscription may be disposed at any time,
//           also after the list (and its broker) is gone, and from inside a handler;
//   state:  the entries behind a mutex; each entry knows whether it is still subscribed;
//   output: Snapshot copies the entries, so a publish walks a list that later
//           subscriptions do not change. A publish asks IsActive before each call: an
//           entry disposed while a publish runs is skipped by it. Skipping (rather than
//           calling every snapshotted entry) keeps a handler that captured an object
//           from running after that object unsubscribed in its destructor.
template <typename THandler>
class SubscriberList {
public:
    class Entry {
    public:
        explicit Entry(THandler handler) : _handler(std::move(handler)) {}
        const THandler& Handler() const { return _handler; }
        bool IsActive() const { return _active.load(std::memory_order_acquire); }
        void Deactivate() { _active.store(false, std::memory_order_release); }

    private:
        THandler _handler;
        std::atomic<bool> _active{true};
    };
    using EntryPtr = std::shared_ptr<Entry>;

    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    [[nodiscard]] Subscription Add(THandler handler) {
        auto entry = std::make_shared<Entry>(std::move(handler));
        {
            std::lock_guard lock(_state->Mutex);
            _state->Entries.push_back(entry);
        }
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto held = weakEntry.lock();
            if (!held) return;  // neither a list nor a running publish holds it any more
            held->Deactivate();
            if (auto state = weakState.lock()) {
                std::lock_guard lock(state->Mutex);
                std::erase(state->Entries, held);
            }
        });
    }

    std::vector<EntryPtr> Snapshot() const {
        std::lock_guard lock(_state->Mutex);
        return _state->Entries;
    }

    std::size_t Count() const {
        std::lock_guard lock(_state->Mutex);
        return _state->Entries.size();
    }

private:
    struct State {
        std::mutex Mutex;
        std::vector<EntryPtr> Entries;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Platform::Bus
