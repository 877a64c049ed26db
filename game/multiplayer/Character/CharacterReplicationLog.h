#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// The log lines a replicated character's component writes about other peers, which the
// whole-program tests read: each operation it replays on a remote copy, and each call or
// message it refuses.
//   Inputs: refusals keyed by sender, operation and reason; state: when each key last
//   logged and how many it held back since; output: at most one warning per key and
//   interval, so a flooding peer cannot flood the log too (the layer's call budget bounds
//   how many keys one peer can try).
class CharacterReplicationLog {
public:
    explicit CharacterReplicationLog(std::string component) : _component(std::move(component)) {}

    // "<Component>: tick <T> replays <operation> on Player:<n>" (T the runner's tick, n the
    // player holding the character's input authority).
    void Replays(int tick, std::string_view operation, Platform::Net::PlayerRef player) const;
    void Replays(const Platform::Net::NetworkObject& object, std::string_view operation) const;
    // "<Component>: refused <operation> from Player:<n>: <why>", rate-limited per sender,
    // operation and reason to one line per `intervalSeconds` of the loop's unscaled clock (the
    // object's session's RefusalLogIntervalSeconds where an object is given). Whether the
    // line was written.
    bool Refused(std::string_view operation, Platform::Net::PlayerRef from, std::string_view why,
                 double intervalSeconds);
    bool Refused(const Platform::Net::NetworkObject& object, std::string_view operation, Platform::Net::PlayerRef from,
                 std::string_view why);
    // "<Component>: <line>", under the same limit, keyed by the line.
    bool Warn(std::string_view operation, Platform::Net::PlayerRef from, std::string_view line, double intervalSeconds);
    // Forgets the held-back counts (a session ended).
    void Clear() { _refusals.clear(); }

    static std::string PlayerName(Platform::Net::PlayerRef player) {
        return "Player:" + std::to_string(player.RawEncoded);
    }

private:
    struct Entry {
        double LastAt = 0;
        int HeldBack = 0;
    };
    std::string _component;
    std::map<std::tuple<std::uint32_t, std::string, std::string>, Entry, std::less<>> _refusals;
};

}  // namespace Game::Multiplayer
