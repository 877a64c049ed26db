#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/EventConnection.h"

namespace Platform::Character {

// The handlers of one event of a character's parts, in connection order. Each stays
// connected while its connection lives (removing a call-back is dropping or disconnecting
// its connection); connections may outlive the event. A handler connected or disconnected
// during a call takes effect from its own turn: one disconnected before its turn is not
// called, one connected during the call waits for the next.
template <class... Args>
class CharacterEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Engine::EventConnection Connect(Handler handler) {
        const std::uint64_t id = _source->nextId++;
        _source->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        return Engine::EventConnection(_source, id);
    }
    bool HasHandlers() const { return !_source->handlers.empty(); }

    void Raise(Args... args) const {
        const auto snapshot = _source->handlers;
        for (const auto& [id, handler] : snapshot) {
            if (_source->Contains(id)) (*handler)(args...);
        }
    }

private:
    struct Source final : Engine::Detail::IEventSource {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> handlers;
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

}  // namespace Platform::Character
