/*
 * Writes warnings about refused operations, at most one per operation, sender and reason within
 * the interval, and plain log lines for replays, which have no limit.
 */
#include "game/multiplayer/Character/CharacterRefusalLog.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"

namespace Game::Multiplayer {

bool CharacterRefusalLog::Refuse(const std::string& operation, Platform::Net::PlayerRef sender,
                                 const std::string& why) {
    // Without a running engine the time stays 0, so a repeated refusal counts as no time passed
    // and is held back under any positive interval.
    const double now = Platform::Engine::Engine::TryCurrent() ? Platform::Engine::Time::UnscaledTimeAsDouble() : 0.0;
    const auto key = std::make_tuple(operation, sender.RawEncoded, why);
    const auto last = _lastWritten.find(key);
    // A held-back refusal leaves the stored time alone: with an interval of 5, a line at 10
    // silences 12, and 15 writes again.
    if (last != _lastWritten.end() && now - last->second < _intervalSeconds) return false;
    _lastWritten[key] = now;
    Platform::Log::Debug::LogWarning(_component + ": refused " + operation +
                                     " from Player:" + std::to_string(sender.RawEncoded) + ": " + why);
    return true;
}

void CharacterRefusalLog::Replay(int tick, const std::string& operation, Platform::Net::PlayerRef owner) const {
    Platform::Log::Debug::Log(_component + ": tick " + std::to_string(tick) + " replays " + operation +
                              " on Player:" + std::to_string(owner.RawEncoded));
}

}  // namespace Game::Multiplayer
