#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// The lines every peer writes about a character's replication, which the whole-program
// tests read: "<Component>: tick <T> replays <operation> on Player:<n>" for an operation
// replayed on a remote copy (T the runner's tick, n the player holding the character's
// input authority), and "<Component>: refused <operation> from Player:<n>: <why>" for a
// refusal, at most once per component and operation per the session's
// RefusalLogIntervalSeconds, so a flooding peer cannot flood the log.
class CharacterReplicationLog {
public:
    explicit CharacterReplicationLog(std::string component) : _component(std::move(component)) {}

    void Replays(const Platform::Net::NetworkObject& object, std::string_view operation) const;
    // Whether the line was written (false while the operation's interval runs).
    bool Refused(const Platform::Net::NetworkObject& object, std::string_view operation, Platform::Net::PlayerRef from,
                 std::string_view why);

    static std::string PlayerName(Platform::Net::PlayerRef player) {
        return "Player:" + std::to_string(player.RawEncoded);
    }

private:
    std::string _component;
    std::map<std::string, double, std::less<>> _lastRefusal;
};

}  // namespace Game::Multiplayer
