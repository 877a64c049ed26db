#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// The refusals a replicated character's component writes, one line per operation, sender
// and reason within the interval (a peer that floods a refused call fills no log), each line
// "<Component>: refused <operation> from Player:<n>: <why>"; and its replays, one line each,
// "<Component>: tick <T> replays <operation> on Player:<n>". Main thread only; the interval
// runs on the engine's unscaled clock.
class CharacterRefusalLog {
public:
    CharacterRefusalLog(std::string component, double intervalSeconds)
        : _component(std::move(component)), _intervalSeconds(intervalSeconds) {}

    // True when the line was written, false when it fell within the interval.
    bool Refuse(const std::string& operation, Platform::Net::PlayerRef sender, const std::string& why);
    void Replay(int tick, const std::string& operation, Platform::Net::PlayerRef owner) const;

    void SetInterval(double seconds) { _intervalSeconds = seconds; }

private:
    std::string _component;
    double _intervalSeconds;
    // When each (operation, sender, reason) last wrote a line.
    std::map<std::tuple<std::string, std::uint32_t, std::string>, double> _lastWritten;
};

}  // namespace Game::Multiplayer
