/*
 * Stateless helpers that tell a peer's part in a session and shorten type names for log lines.
 */
#include "game/multiplayer/api/Gameplay/MultiplayerUtilities.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/ExceptionInfo.h"
#include "base/utils/CompositeFormat.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

bool MultiplayerUtilities::IsLocalPlayer(const Platform::Engine::GameObject* sceneObject) {
    if (!sceneObject) return false;
    const auto* networked = sceneObject->GetComponent<NetworkObjectComponent>();
    return networked && networked->HasInputAuthority();
}

NetworkRole MultiplayerUtilities::GetRunnerNetworkRole(const Platform::Net::NetworkRunner& runner) {
    using Platform::Net::GameMode;
    // Tested before the single roles because a host or single-player runner is a server too and
    // would otherwise fall through to the cases below.
    if (runner.IsServer() && (runner.Mode() == GameMode::Single || runner.Mode() == GameMode::Host)) {
        return NetworkRole::Both;
    }
    if (runner.IsClient()) return NetworkRole::Client;
    if (runner.IsServer()) return NetworkRole::Server;
    const std::string described = "NetworkRunner (mode " + std::to_string(static_cast<int>(runner.Mode())) +
                                  (runner.IsRunning() ? ", running)" : ", not running)");
    throw std::logic_error(
        Base::Utils::CompositeFormat::Format("NetworkRole for runner {0} is not implemented", described));
}

std::string MultiplayerUtilities::TypeName(const std::type_info& type) {
    std::string name = Platform::Log::Demangle(type.name());
    // For "Game::Multiplayer::Foo" the last separator is at 17, so the name is cut from 19 and
    // gives "Foo"; a name without a separator comes back whole.
    const std::size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

}  // namespace Game::Multiplayer
