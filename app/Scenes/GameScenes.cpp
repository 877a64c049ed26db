#include "app/Scenes/GameScenes.h"

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Character/ItemCatalogue.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/TerrainData.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Ui/Canvas.h"
#include "app/GameContent.h"
#include "app/GameProgram.h"
#include "app/Scenes/PlayerCharacterContent.h"
#include "app/Scenes/UIScene.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/audio/AudioSceneContent.h"
#include "game/avatar/AvatarCustomizationModuleLifetimeScope.h"
#include "game/avatar/Popup/AvatarCustomizationHandlers.h"
#include "game/avatar/Popup/AvatarCustomizationPopupContent.h"
#include "game/character/Roaming/AutoViewModeSwitcher.h"
#include "game/character/Roaming/RoamingContent.h"
#include "game/economy/ShopItemPreviewContent.h"
#include "game/gameservices/api/GameServicesLifetimeScope.h"
#include "game/input/InputSceneContent.h"
#include "game/input/Roaming/RoamingCameraSceneContent.h"
#include "game/input/World/WorldInputContent.h"
#include "game/loading/ScenesLoadingScreen.h"
#include "game/minimap/MinimapContent.h"
#include "game/multiplayer/Character/CharacterStatesContent.h"
#include "game/multiplayer/Gameplay/SceneNetworkObjectRegistrable.h"
#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"
#include "game/multiplayer/Session/NetworkRunnerBootstrapper.h"
#include "game/multiplayer/SinglePlayer/SinglePlayerModuleLifetimeScope.h"
#include "game/multiplayer/SinglePlayer/SinglePlayerSpawnerService.h"
#include "game/multiplayer/SinglePlayer/TowerBaseSinglePlayerController.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/Spawning/NetworkInstanceProvider.h"
#include "game/multiplayer/api/GameServerRetryConfig.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/multiplayer/api/MultiplayerLocalizationDatabase.h"
#include "game/multiplayer/api/TowerSpawnPositions.h"
#include "game/multiplayer/api/WorldServicesConfig.h"
#include "game/pets/Spawning/PetsContent.h"
#include "game/questions/Chests/TreasureChestsContent.h"
#include "game/questions/Sessions/McqModeCameraContent.h"
#include "game/shop/World/WorldShopsContent.h"
#include "game/startup/Lifecycle/ApplicationLifecycleService.h"
#include "game/startup/api/Startup/AutoDependencyInjector.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/startup/api/Startup/GameScenesLoader.h"
#include "game/startup/api/StartupEnums.h"
#include "game/tower/Camera/TowerCameraContent.h"
#include "game/tower/Camera/TowerController.h"
#include "game/tower/Owners/TowerOwnersContent.h"
#include "game/tower/Scores/BlockScoresContent.h"
#include "game/tower/TowerContent.h"
#include "game/tower/World/PlayerTowerBase.h"
#include "game/tower/World/TowerBaseSensors.h"
#include "game/ui/Services/WorldCanvasesCameraResolver.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/vfx/StreakEffectsContent.h"
#include "game/world/Interactions/InputInteractionEventPublisher.h"
#include "game/world/Interactions/InteractionsContent.h"
#include "game/world/World/WorldSceneContent.h"
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"

#ifdef KORVO_SCRIPTED_PLAYER
#include "app/Testing/ScriptedPlayerContent.h"
#endif

namespace App {

namespace {

void BuildBootScene(Platform::Engine::Scene& scene, const BootSceneServices& services) {
    // Before the root scope: the input manager it makes resolves the player input.
    Game::Input::InputSceneContent::Build(scene, services.Content->InputActionAsset);

    // The sound system's objects live in the first scene, so they last for the run.
    Game::Audio::BuildAudioSceneContent(scene, services.Content->Audio);

    // Components wake only after the build returns, so AddComponent is never null here.
    auto& scopeObject = scene.CreateGameObject("RuntimeMainLifetimeScope");
    auto& scope = *scopeObject.AddComponent<RuntimeMainLifetimeScope>();
    scope.Content = services.Content;
    if (services.WireScope) services.WireScope(scope);

    // In the first scene, so it hears the host from the start; it publishes once the
    // root scope has injected it.
    scene.CreateGameObject("ApplicationLifecycleService").AddComponent<Game::Startup::ApplicationLifecycleService>();

    auto& loadingObject = scene.CreateGameObject("LoadingScenes");
    loadingObject.AddComponent<Game::Loading::ScenesLoadingScreen>();
    loadingObject.SetActive(false);

    auto& loaderObject = scene.CreateGameObject("GameScenesLoader");
    auto& loader = *loaderObject.AddComponent<Game::Startup::GameScenesLoader>();
    loader.parentContainer = &scope;
    loader.localizationDatabase = services.Content->LocalizationDatabase;
    loader.loadingScenesSceneObject = &loadingObject;
    loader.GameScenesConfig = services.Content->GameScenesConfig;
}

// The single-player tower base at the foot of the own tower: the template with its markers
// and sensors, the switch of the play modes whose doors the door's sensor works, and the
// single-player owner that announces the base (it switches itself off in multiplayer).
Platform::Engine::GameObject& BuildSinglePlayerTowerBase(Platform::Engine::Transform& towerBases,
                                                         Platform::Engine::Vector3 at) {
    Platform::Engine::GameObject& base = Game::Tower::TowerContent::CreateTowerBase(towerBases).GetGameObject();
    base.GetTransform().SetPosition(at);
    base.AddComponent<Game::Character::AutoViewModeSwitcher>();
    base.AddComponent<Game::Multiplayer::TowerBaseSinglePlayerController>();
    if (auto* door = base.GetComponentInChildren<Game::Tower::TowerOpenDoorSensor>(true)) {
        const Platform::Engine::ObjectHandle<Platform::Engine::GameObject> handle = &base;
        door->setDoorsOpen = [handle](bool open) {
            if (!handle) return;
            if (auto* switcher = handle.Get()->GetComponent<Game::Character::AutoViewModeSwitcher>()) {
                switcher->SetDoorsOpen(open);
            }
        };
    }
    return base;
}

void MakePetInteractable(Platform::Engine::GameObject& pet) {
    pet.AddComponent<Game::World::InputInteractionEventPublisher>();
}

// The additive scenes hold the world and the feature modules; their content arrives
// with the subsystems that own it. The game services serve every social mode, so their
// module lives in the world scene, which every mode loads.
void BuildWorldScene(Platform::Engine::Scene& scene, const BootSceneServices& services) {
    std::vector<Platform::Engine::GameObject*> injected = Game::World::WorldSceneContent::Build(scene);
    // The own tower stands in the middle of the ground, before the world camera, until its
    // base is known; the base stands there too.
    Platform::Engine::Vector3 middle{};
    Platform::Engine::GameObject* roamingCamera = nullptr;
    Platform::Engine::Transform* towerBases = nullptr;
    for (Platform::Engine::GameObject* root : scene.GetRootGameObjects()) {
        // Pointer clicks reach the blocks.
        if (root->GetName() == Game::World::WorldSceneContent::CameraObjectName) {
            Game::Tower::TowerContent::BuildWorldPointer(*root);
            // The roaming follow camera starts where the main camera stands.
            const Platform::Engine::Transform& eye = root->GetTransform();
            roamingCamera = &Game::Input::RoamingCameraSceneContent::Build(scene, eye.GetPosition(), eye.GetRotation());
            injected.push_back(roamingCamera);
        }
        // Spawned players and tower bases are kept under containers of the scene.
        if (root->GetName() == Game::World::WorldSceneContent::TowerBasesObjectName) {
            injected.push_back(&Game::Tower::TowerContent::BuildSpawnedObjectOrganiser(scene, root->GetTransform()));
            towerBases = &root->GetTransform();
        }
        if (root->GetName() != Game::World::WorldSceneContent::EnvironmentObjectName) continue;
        if (const auto* terrain = root->GetComponent<Platform::Engine::Terrain>()) {
            const Platform::Engine::Vector3 size = terrain->GetTerrainData()->GetSize();
            middle = {size.x / 2, 0.0f, size.z / 2};
        }
    }
    for (Platform::Engine::GameObject* object : Game::Tower::TowerContent::BuildWorldTowers(scene, middle)) {
        injected.push_back(object);
    }
    // The shopkeepers by the own tower answer the pointer as world elements.
    for (Platform::Engine::GameObject* object : Game::Shop::World::WorldShopsContent::Build(
             scene, middle, *services.Content->WorldShopsConfig, [](Platform::Engine::GameObject& npc) {
                 npc.AddComponent<Game::World::BasicInteractableWorldElement>();
                 npc.AddComponent<Game::World::InputInteractionEventPublisher>();
             })) {
        injected.push_back(object);
    }
    // The treasure chests stand at free places of the terrain while the game is ready.
    injected.push_back(&Game::Questions::TreasureChestsContent::BuildSpawner(scene));
    // A click on empty world, which ends the selection; a click on a block is none.
    injected.push_back(&Game::Input::WorldInputContent::Build(
        scene, Platform::Physics::Layers::Mask(Game::Tower::TowerContent::BlocksLayer)));
    if (towerBases) injected.push_back(&BuildSinglePlayerTowerBase(*towerBases, middle));
    injected.push_back(&Game::Tower::BlockScoresContent::BuildBlockScores(scene));
    injected.push_back(&Game::Tower::TowerOwnersContent::BuildOwnerPlates(scene));
    for (Platform::Engine::GameObject* object : Game::Character::RoamingContent::Build(scene)) {
        injected.push_back(object);
    }
    // Each play mode's camera is on only in its mode: the tower's outranks the roaming one,
    // so it must be off for the roaming camera to drive the view.
    Platform::Engine::GameObject& towerRig = Game::Tower::TowerCameraContent::BuildTowerCameraRig(scene, middle);
    Game::World::GameViewModeTogglables towerOnly;
    towerOnly.SetMode(Game::World::GameViewMode::Tower);
    if (auto* rig = towerRig.GetComponent<Game::Tower::TowerController>()) {
        towerOnly.behaviours.push_back(rig->virtualCamera.Get());
    }
    Game::World::GameViewModeTogglables roamingOnly;
    roamingOnly.SetMode(Game::World::GameViewMode::Roaming);
    if (roamingCamera) roamingOnly.behaviours.push_back(roamingCamera->GetComponent<Platform::Engine::VirtualCamera>());
    injected.push_back(&Game::Character::RoamingContent::BuildViewModeCoordinator(scene, {towerOnly, roamingOnly}));
    injected.push_back(&towerRig);
    injected.push_back(&Game::Questions::McqModeCameraContent::Build(scene));
    injected.push_back(&Game::Vfx::StreakEffectsContent::BuildStreakEffects(scene));
    injected.push_back(&Game::Economy::ShopItemPreviewContent::BuildPreviewStage(scene));
    for (Platform::Engine::GameObject* object : Game::World::InteractionsContent::Build(scene)) {
        injected.push_back(object);
    }
    // The characters' named states, replicated in a shared world.
    injected.push_back(&Game::Multiplayer::CharacterStatesContent::Build(scene));
    // The minimap: its module, the session's list of the players' places (kept between
    // sessions, as the World scene is) and the renderer of their icons.
    for (Platform::Engine::GameObject* object : Game::Minimap::MinimapContent::Build(scene)) {
        if (object->GetName() == Game::Minimap::MinimapContent::ProviderObjectName) {
            object->AddComponent<Game::Multiplayer::DontDestroyNetworkSceneObject>();
        }
        injected.push_back(object);
    }
    // The pets, their food and the module that hands out their services; a pet answers the
    // pointer as a world element. In a shared world the server spawns the networked kinds
    // (their types and templates are the Multiplayer scene's) and every player sees its pets.
    const bool sharedWorld = services.Content->GameScenesConfig && services.Content->GameScenesConfig->GameSocialMode ==
                                                                       Game::Startup::GameSocialMode::Multiplayer;
    for (Platform::Engine::GameObject* object : Game::Pets::PetsContent::Build(
             scene, &MakePetInteractable, sharedWorld, services.Content->PetLocalizationConfig)) {
        injected.push_back(object);
    }
    // The avatar module (the customisation service, the look's services and the options
    // with their art) and the three customisation cameras with their handler.
    auto& avatarModule = *scene.CreateGameObject("AvatarCustomizationModule")
                              .AddComponent<Game::Avatar::AvatarCustomizationModuleLifetimeScope>();
    avatarModule.avatarCustomizationConfig = services.Content->AvatarCustomizationConfig;
    injected.push_back(&Game::Avatar::AvatarCustomizationPopupContent::BuildCameras(scene).GetGameObject());
    // The world's own injector: the scene loader hands it the root container.
    scene.CreateGameObject("WorldLifetimeScope")
        .AddComponent<Game::Startup::AutoDependencyInjector>()
        ->autoInjectSceneObjects = std::move(injected);
    auto& gameServices = *scene.CreateGameObject("GameServicesLifetimeScope")
                              .AddComponent<Game::GameServices::GameServicesLifetimeScope>();
    gameServices.ReaderConfig = *services.Content->FileReaderConfig;
}

void BuildSinglePlayerScene(Platform::Engine::Scene& scene) {
    auto& module = scene.CreateGameObject("SinglePlayer");
    module.AddComponent<Game::Multiplayer::SinglePlayerModuleLifetimeScope>();
    module.AddComponent<Game::Multiplayer::SinglePlayerSpawnerService>()->characterContent =
        &PlayerCharacterContent::AddCustomizableModel;
}

Game::Multiplayer::NetworkInstanceProvider* FindNetworkInstanceProvider(Platform::Engine::Scene& scene) {
    for (Platform::Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (root->GetName() != Game::Multiplayer::MultiplayerSpawnContent::ProviderObjectName) continue;
        if (auto* provider = root->GetComponent<Game::Multiplayer::NetworkInstanceProvider>()) return provider;
    }
    return nullptr;
}

void BuildMultiplayerScene(Platform::Engine::Scene& scene, std::shared_ptr<const GameContent> shared) {
    const GameContent& content = *shared;
    // Every peer names the items by the same ids: the calls of a session carry them.
    if (content.CharacterItems)
        content.CharacterItems->RegisterAll(Platform::Character::ItemIdentifierRegistry::Current());
    auto& module =
        *scene.CreateGameObject("Multiplayer").AddComponent<Game::Multiplayer::MultiplayerModuleLifetimeScope>();
    // A fresh copy at each load: enabling it gives a host configuration a new session name.
    module.multiplayerConfiguration =
        std::make_shared<Game::Multiplayer::MultiplayerConfigurations>(*content.MultiplayerConfigurations);
    module.multiplayerConfiguration->OnEnable();
    module.multiplayerLocalizationDatabase = content.MultiplayerLocalizationDatabase;
    module.serverRetryConfig = content.GameServerRetryConfig;
    module.worldServicesConfig = content.WorldServicesConfig;
    module.towerSpawnPositions = content.TowerSpawnPositions;
    module.characterReplicationSettings = content.CharacterReplicationSettings;
    module.networkSettings = content.NetworkSettings;
    // Each start attempt registers the session's networked types with its runner: the
    // players', the towers' and the server's, and the pets' with their food.
    module.runnerBootstrapperTemplate = [](Platform::Engine::Transform* parent) -> Platform::Engine::GameObject& {
        Platform::Engine::GameObject& object =
            Game::Multiplayer::MultiplayerSpawnContent::CreateRunnerBootstrapper(parent);
        object.GetComponent<Game::Multiplayer::NetworkRunnerBootstrapper>()->registerNetworkTypes =
            [](Platform::Net::NetworkRunner& runner) {
                Game::Multiplayer::MultiplayerSpawnContent::RegisterNetworkTypes(runner);
                Game::Pets::PetsContent::RegisterNetworkTypes(runner);
            };
        return object;
    };
    // The networked player and tower base (the tower's base content with its markers and
    // sensors), the instance provider that builds them, the server's spawner and the
    // session's server services, which the scene's injector takes once the root is built.
    std::vector<Platform::Engine::GameObject*> injected = Game::Multiplayer::MultiplayerSpawnContent::Build(
        scene,
        [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
            return Game::Tower::TowerContent::CreateTowerBase(parent).GetGameObject();
        },
        [](Platform::Ui::Canvas& canvas) {
            canvas.GetGameObject().AddComponent<Game::UI::WorldCanvasesCameraResolver>()->worldSpaceCanvases = {
                &canvas};
        },
        [shared](Platform::Engine::GameObject& character) { PlayerCharacterContent::AddTo(character, *shared); });
    // What stands behind a networked pet or piece of food on every peer.
    if (auto* provider = FindNetworkInstanceProvider(scene)) {
        for (Game::Pets::PetsContent::NetworkTemplate& pet :
             Game::Pets::PetsContent::NetworkTemplates(&MakePetInteractable)) {
            provider->RegisterTemplate(std::move(pet.TypeName), std::move(pet.Build));
        }
    } else {
        Platform::Log::Debug::LogError("The Multiplayer scene has no instance provider: no peer builds a pet");
    }
#ifdef KORVO_SCRIPTED_PLAYER
    // Test builds only: the scripted player and the remote copies' position log.
    for (Platform::Engine::GameObject* object : Testing::ScriptedPlayerContent::Build(scene)) {
        injected.push_back(object);
    }
#endif
    scene.CreateGameObject("MultiplayerLifetimeScope")
        .AddComponent<Game::Startup::AutoDependencyInjector>()
        ->autoInjectSceneObjects = std::move(injected);
}

}  // namespace

void RegisterGameScenes(Platform::Engine::SceneManager& scenes, BootSceneServices services) {
    scenes.RegisterScene(GameProgram::BootScenePath,
                         [services](Platform::Engine::Scene& scene) { BuildBootScene(scene, services); });
    scenes.RegisterScene("Scenes/World.scene",
                         [services](Platform::Engine::Scene& scene) { BuildWorldScene(scene, services); });
    scenes.RegisterScene("Scenes/UI.scene", [services](Platform::Engine::Scene& scene) {
        BuildUIScene(scene, *services.Content, services.StudentForms);
    });
    scenes.RegisterScene("Scenes/SinglePlayer.scene", BuildSinglePlayerScene);
    scenes.RegisterScene("Scenes/Multiplayer.scene", [services](Platform::Engine::Scene& scene) {
        BuildMultiplayerScene(scene, services.Content);
    });
}

}  // namespace App
