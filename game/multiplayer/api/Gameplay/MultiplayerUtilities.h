#pragma once

#include <string>
#include <typeinfo>

#include "Platform/Engine/Fwd.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

// What part this peer plays in a session.
enum class NetworkRole { Server = 0, Client = 1, Both = 2 };

class MultiplayerUtilities {
public:
    // The object is networked and this peer has input authority over it: the local
    // player's own object. False for none.
    static bool IsLocalPlayer(const Platform::Engine::GameObject* sceneObject);
    // A single-player or host session: Both; else a client: Client; else a server: Server.
    // A runner in none of these (not started, or ended) throws std::logic_error
    // "NetworkRole for runner {0} is not implemented".
    static NetworkRole GetRunnerNetworkRole(const Platform::Net::NetworkRunner& runner);
    // A type's own name without its namespaces, as the module's log lines give it.
    static std::string TypeName(const std::type_info& type);
};

}  // namespace Game::Multiplayer
