#include "game/multiplayer/Character/CharacterReplicationLog.h"

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"

namespace Game::Multiplayer {

namespace {
std::string Describe(Platform::Net::PlayerRef player) { return "Player:" + std::to_string(player.RawEncoded); }
}  // namespace

void CharacterReplicationLog::Replays(int tick, std::string_view operation, Platform::Net::PlayerRef player) const {
    Platform::Log::Debug::Log(_component + ": tick " + std::to_string(tick) + " replays " + std::string(operation) +
                              " on " + Describe(player));
}

void CharacterReplicationLog::Refused(std::string_view operation, Platform::Net::PlayerRef from, std::string_view why,
                                      double intervalSeconds) {
    Warn(operation, from, "refused " + std::string(operation) + " from " + Describe(from) + ": " + std::string(why),
         intervalSeconds);
}

void CharacterReplicationLog::Warn(std::string_view operation, Platform::Net::PlayerRef from, std::string_view text,
                                   double intervalSeconds) {
    const double now = Platform::Async::PlayerLoop::Require().Clock().UnscaledTime();
    const auto key = std::make_pair(from.RawEncoded, std::string(operation));
    auto found = _refusals.find(key);
    if (found != _refusals.end() && now - found->second.LastAt < intervalSeconds) {
        ++found->second.HeldBack;
        return;
    }
    std::string line = _component + ": " + std::string(text);
    if (found != _refusals.end() && found->second.HeldBack > 0)
        line += " (" + std::to_string(found->second.HeldBack) + " more since the last notice)";
    _refusals[key] = Entry{now, 0};
    Platform::Log::Debug::LogWarning(line);
}

}  // namespace Game::Multiplayer
