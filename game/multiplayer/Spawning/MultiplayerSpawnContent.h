#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Multiplayer {

// The multiplayer scene's share of the session: the instance provider with the networked
// templates of the player character and the tower base, the server's player spawner that
// spawns them, and the session's server services placed in the scene (the players'
// metadata list and the server's info). The character is interest-managed, the base and
// the services global.
class MultiplayerSpawnContent final {
public:
    static constexpr const char* PlayerTypeName = "NetworkPlayer";
    static constexpr const char* TowerBaseTypeName = "NetworkTowerBase";
    static constexpr const char* ServerServicesTypeName = "ServerServices";
    static constexpr const char* ProviderObjectName = "NetworkInstanceProvider";
    static constexpr const char* SpawnerObjectName = "MultiplayerPlayerSpawner";
    static constexpr const char* ServerServicesObjectName = "ServerServices";
    static constexpr const char* TowerPopulatorObjectName = "NetworkTowerPopulator";
    // The metadata list holds an entry per player of the largest session.
    static constexpr int MetadataCapacity = 64;
    // Where the name label stands above the character's feet.
    static constexpr float NameLabelHeight = 2.4f;

    // The tower base's own content (its markers, sensors and pose), built under the parent;
    // the networked components are added here.
    using TowerBaseContent = std::function<Platform::Engine::GameObject&(Platform::Engine::Transform&)>;
    // Gives a world-space canvas of a template the world camera once it is injected.
    using WorldCanvasCamera = std::function<void(Platform::Ui::Canvas&)>;
    // What the program adds to every copy of the player character beside the session's
    // parts (its items, attributes and item abilities), after the locomotion's own
    // abilities, so that every peer's copy has its abilities in one order.
    using PlayerContent = std::function<void(Platform::Engine::GameObject&)>;

    // Answers the scene objects the scene's injector takes (the server services and, on a
    // player, the builder of the other players' towers); the provider and the spawner are
    // injected when the module's scope first hands them out.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene, TowerBaseContent towerBase,
                                                            WorldCanvasCamera nameLabelCamera = {},
                                                            PlayerContent playerContent = {});
    // The player's character: its figure with its models, references and locomotion, its
    // spawn and remote abilities' announcements, its owner's identity with the name label,
    // its area of interest with the activator of the characters in it, and the parts that
    // replicate it.
    static Platform::Engine::GameObject& CreatePlayer(Platform::Engine::Transform& parent,
                                                      const WorldCanvasCamera& nameLabelCamera = {},
                                                      const PlayerContent& playerContent = {});
    // One start attempt's object: the standard bootstrapper, registering these types.
    static Platform::Engine::GameObject& CreateRunnerBootstrapper(Platform::Engine::Transform* parent);

    static Platform::Net::NetworkObjectTypeInfo PlayerTypeInfo();
    static Platform::Net::NetworkObjectTypeInfo ServerServicesTypeInfo();
    // Every peer of a session registers the same types before it starts.
    static void RegisterNetworkTypes(Platform::Net::NetworkRunner& runner);
};

}  // namespace Game::Multiplayer
