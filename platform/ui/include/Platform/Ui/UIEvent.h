#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Platform/Log/Debug.h"

namespace Platform::Ui {

// A widget's event (a button's click, a toggle's value change): listeners in the order
// added. A listener may add or remove listeners, itself included, while the event is
// raised: the raise walks the list as it was when it began, skipping those removed
// meanwhile. An exception from one listener is logged and the others still run.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++_lastId;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if (it->id == id) {
                _listeners.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) {
        const auto snapshot = _listeners;
        for (const auto& entry : snapshot) {
            if (!Contains(entry.id)) continue;
            try {
                entry.listener(args...);
            } catch (...) {
                Log::Debug::LogException(std::current_exception());
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    bool Contains(ListenerId id) const {
        for (const auto& entry : _listeners) {
            if (entry.id == id) return true;
        }
        return false;
    }

    std::vector<Entry> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace Platform::Ui
