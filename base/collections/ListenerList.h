#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Bus/Subscription.h"

namespace Base::Collections {

// The listeners of one event, in the order they were added.
//   inputs: Add and removal (disposing the returned subscription) from any thread;
//           Raise on the owner's thread;
//   state:  an immutable list replaced as a whole under a lock, so a raise walks a
//           snapshot that nothing changes under it;
//   output: a raise calls every listener that was listed when it began and is still
//           listed when its turn comes. A listener may add or remove listeners, or
//           change the object that raises, during its call: one added then waits for
//           the next raise, one removed is not called again (its owner may be gone).
// A subscription that outlives the list does nothing when disposed.
template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    [[nodiscard]] Platform::Bus::Subscription Add(Listener listener) {
        auto entry = std::make_shared<Entry>(std::move(listener));
        {
            std::lock_guard lock(_state->mutex);
            auto next = std::make_shared<List>(*_state->listeners);
            next->push_back(entry);
            _state->listeners = std::move(next);
        }
        return Platform::Bus::Subscription(
            [weakState = std::weak_ptr<State>(_state), weakEntry = std::weak_ptr<Entry>(entry)] {
                const auto state = weakState.lock();
                const auto removed = weakEntry.lock();
                if (!state || !removed) return;
                removed->listed.store(false, std::memory_order_release);
                std::lock_guard lock(state->mutex);
                auto next = std::make_shared<List>();
                for (const auto& kept : *state->listeners) {
                    if (kept != removed) next->push_back(kept);
                }
                state->listeners = std::move(next);
            });
    }

    bool HasListeners() const {
        std::lock_guard lock(_state->mutex);
        return !_state->listeners->empty();
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(_state->mutex);
            snapshot = _state->listeners;
        }
        for (const auto& entry : *snapshot) {
            if (entry->listed.load(std::memory_order_acquire)) entry->listener(args...);
        }
    }

private:
    struct Entry {
        explicit Entry(Listener value) : listener(std::move(value)) {}
        Listener listener;
        std::atomic<bool> listed{true};
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct State {
        mutable std::mutex mutex;
        std::shared_ptr<const List> listeners = std::make_shared<const List>();
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Base::Collections
