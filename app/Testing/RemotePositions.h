#pragma once

#include <string>

#include "Platform/Engine/Component.h"

namespace App::Testing {

// Every second, one log line per remote copy of a player's character this peer holds:
// "RemotePositions: tick <T> Player:<n> at (x, y, z)", T the session's tick and n the
// character's input authority. A remote copy is a networked object of the player type
// whose input this peer does not hold (on a dedicated server, every character). The
// whole-program tests read where each peer sees the others.
class RemotePositions final : public Platform::Engine::Component {
public:
    static constexpr double PeriodSeconds = 1.0;

    // The networked type whose objects are logged.
    std::string typeName;

    // Logs the lines now; how many it logged.
    int LogPositions() const;

protected:
    void Update() override;

private:
    double _sinceLast = 0.0;
};

}  // namespace App::Testing
