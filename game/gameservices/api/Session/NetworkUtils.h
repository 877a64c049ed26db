#pragma once

#include <optional>
#include <string>

#include "game/gameservices/api/Session/ShutdownReason.h"

namespace Game::GameServices {

// A shutdown reason as the player reads it: a short title and a sentence; neither for a
// normal shutdown.
struct ShutdownReasonText {
    std::optional<std::string> Title;
    std::optional<std::string> Message;
};

class NetworkUtils {
public:
    // A value outside the enumeration logs the warning "Unknown ShutdownReason {0}" and
    // gives the title "Unknown Shutdown Reason" with the number as message.
    static ShutdownReasonText ShutdownReasonToHuman(ShutdownReason reason);
};

}  // namespace Game::GameServices
