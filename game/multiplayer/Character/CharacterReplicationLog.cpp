/*
 * Formats the log lines about replayed and refused operations and limits the refusals. Both
 * Refused overloads end in Warn, which keeps the time of the last line and a held-back count per
 * key in _refusals; replays bypass that limit and are written on each call.
 */
#include "game/multiplayer/Character/CharacterReplicationLog.h"

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

void CharacterReplicationLog::Replays(int tick, std::string_view operation, Platform::Net::PlayerRef player) const {
    Platform::Log::Debug::Log(_component + ": tick " + std::to_string(tick) + " replays " + std::string(operation) +
                              " on " + PlayerName(player));
}

void CharacterReplicationLog::Replays(const Platform::Net::NetworkObject& object, std::string_view operation) const {
    Replays(object.Runner().Tick(), operation, object.InputAuthority());
}

bool CharacterReplicationLog::Refused(std::string_view operation, Platform::Net::PlayerRef from, std::string_view why,
                                      double intervalSeconds) {
    // The reason is part of the text, and Warn keys on the text, so two reasons for refusing one
    // operation are limited separately.
    return Warn(operation, from,
                "refused " + std::string(operation) + " from " + PlayerName(from) + ": " + std::string(why),
                intervalSeconds);
}

bool CharacterReplicationLog::Refused(const Platform::Net::NetworkObject& object, std::string_view operation,
                                      Platform::Net::PlayerRef from, std::string_view why) {
    return Refused(operation, from, why, object.Runner().Settings().RefusalLogIntervalSeconds);
}

bool CharacterReplicationLog::Warn(std::string_view operation, Platform::Net::PlayerRef from, std::string_view text,
                                   double intervalSeconds) {
    const double now = Platform::Async::PlayerLoop::Require().Clock().UnscaledTime();
    const auto key = std::make_tuple(from.RawEncoded, std::string(operation), std::string(text));
    auto found = _refusals.find(key);
    // With an interval of 5, a line at 10 holds back repeats at 11 and 12; the one at 16 is
    // written and ends in "(2 more since the last notice)".
    if (found != _refusals.end() && now - found->second.LastAt < intervalSeconds) {
        ++found->second.HeldBack;
        return false;
    }
    std::string line = _component + ": " + std::string(text);
    if (found != _refusals.end() && found->second.HeldBack > 0)
        line += " (" + std::to_string(found->second.HeldBack) + " more since the last notice)";
    // Comes after the suffix is built, because it sets the count back to 0 and starts the next
    // interval.
    _refusals[key] = Entry{now, 0};
    Platform::Log::Debug::LogWarning(line);
    return true;
}

}  // namespace Game::Multiplayer
