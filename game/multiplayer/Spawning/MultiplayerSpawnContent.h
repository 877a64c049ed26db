#pragma once

#include <functional>

#include "Platform/Engine/Fwd.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

// The multiplayer scene's share of spawning: the instance provider with the networked
// templates of the player character and the tower base, and the server's player spawner
// that spawns them. The character is interest-managed, the base global.
class MultiplayerSpawnContent final {
public:
    static constexpr const char* PlayerTypeName = "NetworkPlayer";
    static constexpr const char* TowerBaseTypeName = "NetworkTowerBase";
    static constexpr const char* ProviderObjectName = "NetworkInstanceProvider";
    static constexpr const char* SpawnerObjectName = "MultiplayerPlayerSpawner";

    // The tower base's own content (its markers, sensors and pose), built under the parent;
    // the networked components are added here.
    using TowerBaseContent = std::function<Platform::Engine::GameObject&(Platform::Engine::Transform&)>;

    // Answers the objects that take injection.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene, TowerBaseContent towerBase);
    // The player's character: its figure, references and locomotion, its spawn announcements
    // and its remote abilities' announcements.
    static Platform::Engine::GameObject& CreatePlayer(Platform::Engine::Transform& parent);
    // Every peer of a session registers the same types before it starts.
    static void RegisterNetworkTypes(Platform::Net::NetworkRunner& runner);
};

}  // namespace Game::Multiplayer
