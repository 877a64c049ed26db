#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/EventConnection.h"

namespace Platform::Engine {

template <class Signature>
class EngineEvent;

// Handlers of one engine event in connection order. Connections hold the source weakly,
// so they stay safe after the engine (and this event) is gone.
template <class R, class... Args>
class EngineEvent<R(Args...)> {
public:
    using Handler = std::function<R(Args...)>;

    EventConnection Connect(Handler handler) {
        const std::uint64_t id = _source->nextId++;
        _source->handlers.emplace_back(id, std::move(handler));
        return EventConnection(_source, id);
    }

    // Calls visit(handler) for each handler connected when the call began and still
    // connected when its turn comes (a handler may disconnect others, or connect more
    // for the next time).
    template <class Visit>
    void ForEach(Visit&& visit) {
        const auto snapshot = _source->handlers;
        for (const auto& [id, handler] : snapshot) {
            if (!_source->Contains(id)) continue;
            visit(handler);
        }
    }

private:
    struct Source final : Detail::IEventSource {
        std::vector<std::pair<std::uint64_t, Handler>> handlers;
        std::uint64_t nextId = 1;

        void Disconnect(std::uint64_t id) override {
            std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
        }
        bool Contains(std::uint64_t id) const {
            return std::any_of(handlers.begin(), handlers.end(), [id](const auto& entry) { return entry.first == id; });
        }
    };

    std::shared_ptr<Source> _source = std::make_shared<Source>();
};

}  // namespace Platform::Engine
