#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Log/Debug.h"

namespace Platform::Services {

// One notification of the backend (signed in, balance updated, ...). Raised on the main
// thread; handlers run in subscription order, a handler that throws is logged and the
// others still run. A handler may unsubscribe (or subscribe others) while it runs: the
// raise works on the list as it was when it began, skipping handlers removed meanwhile.
template <typename... Args>
class ServicesEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    ServicesEvent() : _state(std::make_shared<State>()) {}
    ServicesEvent(const ServicesEvent&) = delete;
    ServicesEvent& operator=(const ServicesEvent&) = delete;

    // Ends with the returned subscription (or with this event, whichever goes first).
    [[nodiscard]] Bus::Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++_state->nextId;
        _state->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = _state;
        return Bus::Subscription([weak, id] {
            if (auto state = weak.lock()) std::erase_if(state->handlers, [id](const Entry& e) { return e.id == id; });
        });
    }

    void Raise(const Args&... args) const {
        const std::vector<Entry> snapshot = _state->handlers;
        for (const Entry& entry : snapshot) {
            if (!IsSubscribed(entry.id)) continue;
            try {
                (*entry.handler)(args...);
            } catch (...) {
                Log::Debug::LogException(std::current_exception());
            }
        }
    }

    std::size_t Count() const { return _state->handlers.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::uint64_t nextId = 0;
        std::vector<Entry> handlers;
    };

    bool IsSubscribed(std::uint64_t id) const {
        for (const Entry& entry : _state->handlers) {
            if (entry.id == id) return true;
        }
        return false;
    }

    std::shared_ptr<State> _state;
};

}  // namespace Platform::Services
