/*
 * Assembles in code the objects a multiplayer scene needs and describes their networked types to
 * the runner. Build sets up an instance provider with templates for the player and the tower base,
 * the spawner that asks for them by name, and the server's services. The provider's player
 * template runs CreatePlayer for each instance, and PlayerTypeInfo declares the properties and
 * calls that those components use, so the two must change together. CreateRunnerBootstrapper hands
 * RegisterNetworkTypes to the bootstrapper, which ties the type names to their descriptions.
 */
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Fall.h"
#include "Platform/Character/Jump.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/SpeedChange.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkTransform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/character/api/CharacterReferences.h"
#include "game/hud/api/WorldFollow/HorizontalBillboard.h"
#include "game/minimap/api/NetworkedMinimapEntityData.h"
#include "game/multiplayer/Avatar/PlayerAvatarCustomizationSyncer.h"
#include "game/multiplayer/Character/CharacterModelsContent.h"
#include "game/multiplayer/Character/CharacterStatesContent.h"
#include "game/multiplayer/Character/NetworkAnimatorMonitor.h"
#include "game/multiplayer/Character/NetworkCharacter.h"
#include "game/multiplayer/Character/NetworkCharacterAbilitySyncer.h"
#include "game/multiplayer/Character/NetworkCharacterAbilityUpdater.h"
#include "game/multiplayer/Character/NetworkCharacterAnimatorMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterAttributesMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"
#include "game/multiplayer/Character/NetworkCharacterDataMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterTransformMonitor.h"
#include "game/multiplayer/Character/NetworkLocomotionHandler.h"
#include "game/multiplayer/Character/NetworkLookSource.h"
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

// The label's canvas is laid out in canvas units, a hundred to the world unit.
constexpr float CanvasUnitsPerWorldUnit = 100.0f;
// In canvas units: 400 by 50 comes to 4 by 0.5 world units after the root's scale of 1/100.
constexpr float NameLabelWidth = 400.0f;
constexpr float NameLabelLineHeight = 50.0f;
constexpr float NameFontSize = 32.0f;

// The owner's name on a world-space canvas above the character, turned as the camera is.
Platform::Ui::Label& CreateNameLabel(GameObject& character, const MultiplayerSpawnContent::WorldCanvasCamera& camera) {
    Platform::Ui::RectTransform& root =
        Platform::Ui::UIObjects::Create(*character.GetScene(), "PlayerName", &character.GetTransform());
    auto* canvas = root.GetGameObject().AddComponent<Platform::Ui::Canvas>();
    canvas->SetRenderMode(Platform::Ui::RenderMode::WorldSpace);
    root.SetSizeDelta({NameLabelWidth, NameLabelLineHeight});
    root.GetTransform().SetLocalPosition({0.0f, MultiplayerSpawnContent::NameLabelHeight, 0.0f});
    root.GetTransform().SetLocalScale(Platform::Engine::Vector3{1.0f, 1.0f, 1.0f} * (1.0f / CanvasUnitsPerWorldUnit));
    root.GetGameObject().AddComponent<Game::Hud::HorizontalBillboard>();
    // The camera callback is optional; without one the canvas keeps the camera setting it was
    // created with.
    if (camera) camera(*canvas);
    Platform::Ui::RectTransform& text = Platform::Ui::UIObjects::Create("Name", root);
    // The text fills the root's rectangle, so the label's size is set in one place, on the root.
    Platform::Ui::UIObjects::Stretch(text);
    auto* label = text.GetGameObject().AddComponent<Platform::Ui::Label>();
    // Rich text is off so that markup typed into a player's name appears as plain characters and
    // cannot restyle the label.
    label->SetRichText(false);
    // A long name stays on one line instead of breaking into a second one, for which the rectangle
    // has no room.
    label->SetEnableWordWrapping(false);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    label->SetFontSize(NameFontSize);
    return *label;
}

// Adds copies at the end and keeps their order. The two vectors must be different ones, since
// inserting a vector's own range into itself is undefined.
template <typename T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// Builds one player's character under the given parent. The order of the components matters: later
// steps read what earlier ones added, such as the animator monitor and the locomotion's collider,
// so a new component belongs after everything it looks up.
GameObject& MultiplayerSpawnContent::CreatePlayer(Platform::Engine::Transform& parent,
                                                  const WorldCanvasCamera& nameLabelCamera,
                                                  const PlayerContent& playerContent) {
    GameObject& character = parent.GetGameObject().GetScene()->CreateGameObject("NetworkPlayer", &parent);
    character.AddComponent<NetworkObjectComponent>();
    // The figure's animator monitor is the networked one, so it takes no setter while its
    // animator is off and tells the character's animator sync of its snaps.
    character.AddComponent<NetworkAnimatorMonitor>()->SetParameterSlotCount(NetworkCharacterSyncData::ItemSlotCount);
    Platform::Character::CharacterFigure::Build(character);
    CharacterModelsContent::AddPlayerModels(character);
    // Before the locomotion, so that the owner's input of a frame moves it in that frame.
    character.AddComponent<NetworkLocomotionHandler>();
    auto* locomotion = character.AddComponent<Platform::Character::CharacterLocomotion>();
    // The monitor added above, before the figure was built; locomotion and the network sync
    // thereby work with the same one.
    locomotion->SetAnimator(character.GetComponent<NetworkAnimatorMonitor>());
    // The order of these four calls is part of what the peers agree on. An ability put between
    // Fall and Jump would move MoveTowards from third to fourth, and a peer with the old list
    // would take its start for another ability.
    locomotion->AddAbility<Platform::Character::Fall>();
    locomotion->AddAbility<Platform::Character::Jump>();
    // Walking to a point and sprinting, which a player's clicks and buttons start; every
    // peer's copy has them at the same places, so their starts name them alike.
    locomotion->AddAbility<Platform::Character::MoveTowards>();
    locomotion->AddAbility<Platform::Character::SpeedChange>();
    // Optional, and run at this point so that the extra content finds the figure, the models and
    // the locomotion in place. The references and most of the network components do not exist yet,
    // so it must not look for them.
    if (playerContent) playerContent(character);
    auto* references = character.AddComponent<Game::Character::CharacterReferences>();
    references->FollowTarget = &character.GetTransform();
    // Comes from the locomotion, which therefore has to be added before the references.
    references->MainCollider = locomotion->MainCollider();
    character.AddComponent<NetworkedPlayerSpawnPublisher>();
    character.AddComponent<NetworkCharacterInitializer>();
    character.AddComponent<NetworkPlayerInfo>();
    character.AddComponent<NetworkPlayerDataSender>();
    // The label sits on a child of the character, and the name component only keeps a pointer to
    // it.
    character.AddComponent<PlayerNameUI>()->playerNameLabel = &CreateNameLabel(character, nameLabelCamera);
    character.AddComponent<AoIPlayer>();
    character.AddComponent<NetworkCharacterInterestActivator>();
    // The character's sync record and what rides on it, in this order: the layer's networked
    // transform is bound by the transform monitor at the spawn.
    character.AddComponent<NetworkCharacterDataMonitor>();
    character.AddComponent<NetworkLookSource>();
    character.AddComponent<NetworkCharacterTransformMonitor>();
    character.AddComponent<NetworkCharacterAuthorityInfo>();
    // The look travels beside the authority it asks whose character this is.
    character.AddComponent<PlayerAvatarCustomizationSyncer>();
    character.AddComponent<NetworkCharacterAnimatorMonitor>();
    character.AddComponent<NetworkCharacterAbilitySyncer>();
    character.AddComponent<NetworkCharacterAbilityUpdater>();
    character.AddComponent<NetworkCharacterAttributesMonitor>();
    CharacterStatesContent::AddPlayerStates(character);
    // Added last, when all the components and states above are already on the character.
    character.AddComponent<NetworkCharacter>();
    return character;
}

// Returns the services object and, outside a server build, the tower populator. The provider and
// spawner objects are created in the scene but are not in the list.
std::vector<GameObject*> MultiplayerSpawnContent::Build(Platform::Engine::Scene& scene, TowerBaseContent towerBase,
                                                        WorldCanvasCamera nameLabelCamera,
                                                        PlayerContent playerContent) {
    GameObject& providerObject = scene.CreateGameObject(ProviderObjectName);
    auto* provider = providerObject.AddComponent<NetworkInstanceProvider>();
    // The callbacks are captured by copy, because the template runs whenever an instance is
    // needed, long after Build and its parameters are gone.
    provider->RegisterTemplate(PlayerTypeName,
                               [nameLabelCamera, playerContent](Platform::Engine::Transform& parent) -> GameObject& {
                                   return CreatePlayer(parent, nameLabelCamera, playerContent);
                               });
    // With no tower base content, or an empty function, a bare object stands in. Either way the
    // three network components go on afterwards, so the content need not add them itself.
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
    // The same constants name the templates above and the types in RegisterNetworkTypes. A name
    // changed in only one of these places would leave the spawner asking for something that was
    // not registered.
    spawner->playerTemplate = PlayerTypeName;
    spawner->towerBaseTemplate = TowerBaseTypeName;

    // Kept between sessions: a destroyed one would leave the next session without the
    // players' metadata and the server's info.
    GameObject& services = scene.CreateGameObject(ServerServicesObjectName);
    // This object is made here in the scene and not from a provider template, so it has to name
    // its networked type itself. The name must match the one in ServerServicesTypeInfo.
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

// Takes the module's default bootstrapper and adds the type registration to it. The default object
// has to carry a NetworkRunnerBootstrapper, since the callback is set on that component.
GameObject& MultiplayerSpawnContent::CreateRunnerBootstrapper(Platform::Engine::Transform* parent) {
    GameObject& object = MultiplayerModuleLifetimeScope::DefaultRunnerBootstrapper(parent);
    object.GetComponent<NetworkRunnerBootstrapper>()->registerNetworkTypes = &RegisterNetworkTypes;
    return object;
}

// The networked side of CreatePlayer: a component there that has properties or calls needs its
// declaration here. Components with neither, such as PlayerNameUI, do not appear.
Platform::Net::NetworkObjectTypeInfo MultiplayerSpawnContent::PlayerTypeInfo() {
    Platform::Net::NetworkObjectTypeInfo type;
    type.Name = PlayerTypeName;
    type.InterestManaged = true;
    // Brings the spawn position and rotation into the type. The player spawner looks the position
    // up by name and writes no spawn pose if it is absent.
    Append(type.Properties, NetworkObjectSpawnPublisher::NetworkProperties());
    // The spawner asks whether this is declared before it writes the owner's ids on a new
    // character.
    NetworkPlayerInfo::Declare(type);
    NetworkPlayerDataSender::Declare(type);
    // AoIPlayer has both properties and calls, so it is appended to both lists.
    Append(type.Properties, AoIPlayer::NetworkProperties());
    Append(type.Calls, AoIPlayer::NetworkCalls());
    Append(type.Calls, NetworkCharacterInterestActivator::NetworkCalls());
    NetworkCharacterDataMonitor::Declare(type);
    // CreatePlayer adds no such component itself; the transform monitor binds it at the spawn, and
    // that needs the type to declare it.
    Platform::Net::NetworkTransform::Declare(type);
    PlayerAvatarCustomizationSyncer::Declare(type);
    Append(type.Calls, NetworkCharacterAnimatorMonitor::NetworkCalls());
    Append(type.Calls, NetworkCharacterAbilitySyncer::NetworkCalls());
    NetworkCharacterAttributesMonitor::Declare(type);
    Append(type.Calls, NetworkCharacter::NetworkCalls());
    return type;
}

// Describes the object that Build creates for the server's services. MetadataCapacity becomes part
// of the type here, so it is settled before the object exists.
Platform::Net::NetworkObjectTypeInfo MultiplayerSpawnContent::ServerServicesTypeInfo() {
    Platform::Net::NetworkObjectTypeInfo type;
    type.Name = ServerServicesTypeName;
    ServerPlayerMetadataProvider::Declare(type, MetadataCapacity);
    ServerInfoSyncer::Declare(type);
    return type;
}

// Has the signature the bootstrapper's registerNetworkTypes expects. Server and clients need the
// same set of types, so a new networked object type is added here for all of them and not on one
// side only.
void MultiplayerSpawnContent::RegisterNetworkTypes(Platform::Net::NetworkRunner& runner) {
    runner.RegisterObjectType(TowerBaseController::TypeInfo(TowerBaseTypeName));
    runner.RegisterObjectType(PlayerTypeInfo());
    runner.RegisterObjectType(ServerServicesTypeInfo());
    runner.RegisterObjectType(Game::Minimap::MinimapNetworkState::TypeInfo());
}

}  // namespace Game::Multiplayer
