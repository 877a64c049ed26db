/*
 * Limits warnings about refused pet calls with one window per reason, shared by the pets and
 * senders that use the same log.
 */
#include "game/pets/PetRefusalLog.h"

#include "Platform/Log/Debug.h"

namespace Game::Pets {

void PetRefusalLog::Refuse(const std::string& petId, const char* call, PetCallRefusal refusal, std::uint32_t sender,
                           double now) {
    Window& window = _windows[refusal];
    // After a line at 10.0, refusals at 10.3 and 10.9 are counted, and one at 11.0 is logged with
    // "2 more".
    if (window.LastLogged >= 0.0 && now - window.LastLogged < IntervalSeconds) {
        ++window.Suppressed;
        return;
    }
    std::string line = "Pet " + petId + ": refused " + call + " from Player:" + std::to_string(sender) + ": " +
                       PetServerRules::Describe(refusal);
    if (window.Suppressed > 0) line += " (" + std::to_string(window.Suppressed) + " more since the last line)";
    window.LastLogged = now;
    window.Suppressed = 0;
    Platform::Log::Debug::LogWarning(line);
}

}  // namespace Game::Pets
