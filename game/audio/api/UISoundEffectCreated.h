#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/audio/api/Fwd.h"

namespace Game::Audio {

// The announcement of every UI sound that starts, kept by the running engine (one per
// run, gone with it) rather than in a global, so the audio scope can inject each one.
class UISoundEffectCreated {
public:
    using Handler = std::function<void(UISoundEffect&)>;

    // The current engine's; null without one.
    static UISoundEffectCreated* Current();

    std::uint64_t Add(Handler handler) {
        _handlers.emplace_back(++_lastId, std::move(handler));
        return _lastId;
    }
    void Remove(std::uint64_t id) {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    void Raise(UISoundEffect& effect) {
        const auto snapshot = _handlers;
        for (const auto& [id, handler] : snapshot) handler(effect);
    }

private:
    std::vector<std::pair<std::uint64_t, Handler>> _handlers;
    std::uint64_t _lastId = 0;
};

}  // namespace Game::Audio
