#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/character/api/CharacterReferences.h"
#include "game/multiplayer/Gameplay/AoIPlayer.h"
#include "game/multiplayer/Gameplay/NetworkCharacterInitializer.h"
#include "game/multiplayer/Gameplay/NetworkCharacterInterestActivator.h"
#include "game/multiplayer/Gameplay/NetworkPlayerDataSender.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"
#include "game/multiplayer/Gameplay/NetworkTowerPopulator.h"
#include "game/multiplayer/Gameplay/NetworkedPlayerSpawnPublisher.h"
#include "game/multiplayer/Gameplay/PlayerNameUI.h"
#include "game/multiplayer/Gameplay/SceneNetworkObjectRegistrable.h"
#include "game/multiplayer/Gameplay/ServerInfoSyncer.h"
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"
#include "game/multiplayer/Gameplay/TowerBaseController.h"
#include "game/multiplayer/Gameplay/TowerBaseSpawnPublisher.h"
#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"
#include "game/multiplayer/Session/NetworkRunnerBootstrapper.h"
#include "game/multiplayer/Spawning/MultiplayerPlayerSpawner.h"
#include "game/multiplayer/Spawning/NetworkInstanceProvider.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using Platform::Engine::GameObject;

namespace {

constexpr float NameLabelWidth = 3.0f;
constexpr float NameLabelLineHeight = 0.4f;

// The owner's name on a world-space canvas above the character.
Platform::Ui::Label& CreateNameLabel(GameObject& character) {
    Platform::Ui::RectTransform& root =
        Platform::Ui::UIObjects::Create(*character.GetScene(), "PlayerName", &character.GetTransform());
    root.GetGameObject().AddComponent<Platform::Ui::Canvas>()->SetRenderMode(Platform::Ui::RenderMode::WorldSpace);
    root.SetSizeDelta({NameLabelWidth, NameLabelLineHeight});
    root.GetTransform().SetLocalPosition({0.0f, MultiplayerSpawnContent::NameLabelHeight, 0.0f});
    Platform::Ui::RectTransform& text = Platform::Ui::UIObjects::Create("Name", root);
    Platform::Ui::UIObjects::Stretch(text);
    return *text.GetGameObject().AddComponent<Platform::Ui::Label>();
}

template <typename T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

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
    character.AddComponent<NetworkPlayerInfo>();
    character.AddComponent<NetworkPlayerDataSender>();
    character.AddComponent<PlayerNameUI>()->playerNameLabel = &CreateNameLabel(character);
    character.AddComponent<AoIPlayer>();
    character.AddComponent<NetworkCharacterInterestActivator>();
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

    // Kept between sessions: a destroyed one would leave the next session without the
    // players' metadata and the server's info.
    GameObject& services = scene.CreateGameObject(ServerServicesObjectName);
    services.AddComponent<NetworkObjectComponent>()->typeName = ServerServicesTypeName;
    services.AddComponent<DontDestroyNetworkSceneObject>();
    services.AddComponent<SceneNetworkObjectRegistrable>();
    // The module's scope hands the list out too, constructing it once more.
    services.AddComponent<ServerPlayerMetadataProvider>()->ignoreDoubleInitialization = true;
    services.AddComponent<ServerInfoSyncer>();
    std::vector<GameObject*> injected{&services};
    // A player sees the other players' towers at their bases; a server, which shows
    // nothing, builds none.
    if (!Base::Utils::RuntimeBuildUtils::IsServerBuild()) {
        GameObject& populator = scene.CreateGameObject(TowerPopulatorObjectName);
        populator.AddComponent<NetworkTowerPopulator>();
        injected.push_back(&populator);
    }
    return injected;
}

GameObject& MultiplayerSpawnContent::CreateRunnerBootstrapper(Platform::Engine::Transform* parent) {
    GameObject& object = MultiplayerModuleLifetimeScope::DefaultRunnerBootstrapper(parent);
    object.GetComponent<NetworkRunnerBootstrapper>()->registerNetworkTypes = &RegisterNetworkTypes;
    return object;
}

Platform::Net::NetworkObjectTypeInfo MultiplayerSpawnContent::PlayerTypeInfo() {
    Platform::Net::NetworkObjectTypeInfo type;
    type.Name = PlayerTypeName;
    type.InterestManaged = true;
    Append(type.Properties, NetworkObjectSpawnPublisher::NetworkProperties());
    NetworkPlayerInfo::Declare(type);
    NetworkPlayerDataSender::Declare(type);
    Append(type.Properties, AoIPlayer::NetworkProperties());
    Append(type.Calls, AoIPlayer::NetworkCalls());
    Append(type.Calls, NetworkCharacterInterestActivator::NetworkCalls());
    return type;
}

Platform::Net::NetworkObjectTypeInfo MultiplayerSpawnContent::ServerServicesTypeInfo() {
    Platform::Net::NetworkObjectTypeInfo type;
    type.Name = ServerServicesTypeName;
    ServerPlayerMetadataProvider::Declare(type, MetadataCapacity);
    ServerInfoSyncer::Declare(type);
    return type;
}

void MultiplayerSpawnContent::RegisterNetworkTypes(Platform::Net::NetworkRunner& runner) {
    runner.RegisterObjectType(TowerBaseController::TypeInfo(TowerBaseTypeName));
    runner.RegisterObjectType(PlayerTypeInfo());
    runner.RegisterObjectType(ServerServicesTypeInfo());
}

}  // namespace Game::Multiplayer
