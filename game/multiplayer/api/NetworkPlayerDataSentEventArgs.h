#pragma once

#include <string>

#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// A character's owner announced its identity. SourcePlayerRef is the layer's true sender
// of the call, never a player the sender named. Only Username is the sender's to say: the
// ids a server writes come from the sender's checked connection.
struct NetworkPlayerDataSentEventArgs {
    Platform::Net::PlayerRef SourcePlayerRef;
    std::string StudentId;
    std::string Username;
    std::string PlayerId;
    std::string UserId;
};

}  // namespace Game::Multiplayer
