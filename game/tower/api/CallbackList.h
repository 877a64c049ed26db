#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Log/Debug.h"

namespace Game::Tower {

// The handlers of one event of a tower component, called in subscription order. A
// handler stays connected until its subscription is disposed; subscriptions may outlive
// the list. A handler may drop itself or others while the event is raised; one that
// throws is logged and the others still run. Main thread only.
template <class... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Platform::Bus::Subscription Subscribe(Handler handler) {
        const std::uint64_t id = _state->nextId++;
        _state->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        std::weak_ptr<State> weak = _state;
        return Platform::Bus::Subscription([weak, id] {
            if (const auto state = weak.lock()) {
                std::erase_if(state->handlers, [id](const auto& entry) { return entry.first == id; });
            }
        });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<State> state = _state;
        const auto snapshot = state->handlers;
        for (const auto& [id, handler] : snapshot) {
            const bool still = std::any_of(state->handlers.begin(), state->handlers.end(),
                                           [id = id](const auto& entry) { return entry.first == id; });
            if (!still) continue;
            try {
                (*handler)(args...);
            } catch (...) {
                Platform::Log::Debug::LogException(std::current_exception());
            }
        }
    }

    bool Empty() const { return _state->handlers.empty(); }

private:
    struct State {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> handlers;
        std::uint64_t nextId = 1;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game::Tower
