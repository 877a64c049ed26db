#pragma once

#include <map>
#include <string>

#include "game/pets/PetServerRules.h"

namespace Game::Pets {

// The server's lines for refused pet calls: the first refusal of a reason is logged at
// once, then at most one line a second per reason, counting the ones left out, so a
// flooding client cannot flood the log.
class PetRefusalLog {
public:
    static constexpr double IntervalSeconds = 1.0;

    // Logs (or counts) one refusal at the time given, in seconds of unscaled time.
    void Refuse(const std::string& petId, const char* call, PetCallRefusal refusal, std::uint32_t sender, double now);

private:
    struct Window {
        double LastLogged = -1.0;
        int Suppressed = 0;
    };
    std::map<PetCallRefusal, Window> _windows;
};

}  // namespace Game::Pets
