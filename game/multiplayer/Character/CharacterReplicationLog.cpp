#include "game/multiplayer/Character/CharacterReplicationLog.h"

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

void CharacterReplicationLog::Replays(const Platform::Net::NetworkObject& object, std::string_view operation) const {
    Platform::Log::Debug::Log(_component + ": tick " + std::to_string(object.Runner().Tick()) + " replays " +
                              std::string(operation) + " on " + PlayerName(object.InputAuthority()));
}

bool CharacterReplicationLog::Refused(const Platform::Net::NetworkObject& object, std::string_view operation,
                                      Platform::Net::PlayerRef from, std::string_view why) {
    const double now = Platform::Async::PlayerLoop::Require().Clock().UnscaledTime();
    const double interval = object.Runner().Settings().RefusalLogIntervalSeconds;
    auto found = _lastRefusal.find(operation);
    if (found != _lastRefusal.end() && now - found->second < interval) return false;
    _lastRefusal[std::string(operation)] = now;
    Platform::Log::Debug::LogWarning(_component + ": refused " + std::string(operation) + " from " + PlayerName(from) +
                                     ": " + std::string(why));
    return true;
}

}  // namespace Game::Multiplayer
