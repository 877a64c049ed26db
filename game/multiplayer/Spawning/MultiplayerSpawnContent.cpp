#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "game/character/api/CharacterReferences.h"
#include "game/multiplayer/Gameplay/NetworkCharacterInitializer.h"
#include "game/multiplayer/Gameplay/NetworkedPlayerSpawnPublisher.h"
#include "game/multiplayer/Gameplay/TowerBaseController.h"
#include "game/multiplayer/Gameplay/TowerBaseSpawnPublisher.h"
#include "game/multiplayer/Spawning/MultiplayerPlayerSpawner.h"
#include "game/multiplayer/Spawning/NetworkInstanceProvider.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using Platform::Engine::GameObject;

GameObject& MultiplayerSpawnContent::CreatePlayer(Platform::Engine::Transform& parent) {
    GameObject& character = parent.GetGameObject().GetScene()->CreateGameObject("NetworkPlayer", &parent);
    character.AddComponent<NetworkObjectComponent>();
    Platform::Character::CharacterFigure::Build(character);
    auto* locomotion = character.AddComponent<Platform::Character::CharacterLocomotion>();
    auto* references = character.AddComponent<Game::Character::CharacterReferences>();
    references->FollowTarget = &character.GetTransform();
    references->MainCollider = locomotion->MainCollider();
    character.AddComponent<NetworkedPlayerSpawnPublisher>();
    character.AddComponent<NetworkCharacterInitializer>();
    return character;
}

std::vector<GameObject*> MultiplayerSpawnContent::Build(Platform::Engine::Scene& scene, TowerBaseContent towerBase) {
    GameObject& providerObject = scene.CreateGameObject(ProviderObjectName);
    auto* provider = providerObject.AddComponent<NetworkInstanceProvider>();
    provider->RegisterTemplate(PlayerTypeName, &CreatePlayer);
    provider->RegisterTemplate(TowerBaseTypeName, [towerBase](Platform::Engine::Transform& parent) -> GameObject& {
        GameObject& base = towerBase ? towerBase(parent)
                                     : parent.GetGameObject().GetScene()->CreateGameObject("NetworkTowerBase", &parent);
        base.AddComponent<NetworkObjectComponent>();
        base.AddComponent<TowerBaseSpawnPublisher>();
        base.AddComponent<TowerBaseController>();
        return base;
    });
    GameObject& spawnerObject = scene.CreateGameObject(SpawnerObjectName);
    auto* spawner = spawnerObject.AddComponent<MultiplayerPlayerSpawner>();
    spawner->playerTemplate = PlayerTypeName;
    spawner->towerBaseTemplate = TowerBaseTypeName;
    return {&providerObject, &spawnerObject};
}

void MultiplayerSpawnContent::RegisterNetworkTypes(Platform::Net::NetworkRunner& runner) {
    runner.RegisterObjectType(TowerBaseController::TypeInfo(TowerBaseTypeName));
    runner.RegisterObjectType({PlayerTypeName, NetworkObjectSpawnPublisher::NetworkProperties(), {}, true});
}

}  // namespace Game::Multiplayer
