#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include <memory>

#include "game/audio/AudioManager.h"
#include "game/audio/AudioMixerService.h"
#include "game/character/Attributes/LocalCharacterAttributesPreparer.h"
#include "game/character/Guide/CharacterGuideContent.h"
#include "game/character/Guide/CharacterGuideSpawnService.h"
#include "game/character/Persistence/PlayerTimeTrackingService.h"
#include "game/character/Persistence/StreakControllerService.h"
#include "game/character/Player/PlayerCharacterPreparer.h"
#include "game/character/Prosperity/ProsperityService.h"
#include "game/character/Roaming/PlayerPositionMonitoringService.h"
#include "game/character/Roaming/RoamingPlayer.h"
#include "game/economy/CoinRewardsService.h"
#include "game/economy/InGameShopItemPreviewer.h"
#include "game/economy/InGameShopItemResolver.h"
#include "game/economy/OfflineInGameItemPurchaseService.h"
#include "game/hud/Tower/AbilityAttemptedUINotification.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/tower/Camera/TowerController.h"
#include "game/tower/Camera/TowerSearchService.h"
#include "game/tower/Entities/KorvoTower.h"
#include "game/tower/Services/VisualStateManager.h"
#include "game/tower/World/EngineGlobalShaderProperties.h"
#include "game/ui/FloatingText/FloatingTextService.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/ui/api/Dialogs/DialogService.h"
#include "game/ui/api/Services/UIReferencer.h"

#include "game/world/Graphics/EdgeFogService.h"
#include "game/world/World/MainEnvironmentTerrain.h"

#include "Platform/Camera/CameraBrain.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Terrain.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/hud/api/UINotificationService.h"
#include "game/startup/Lifecycle/ApplicationLifecycleService.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/ui/api/INotificationService.h"
#include "game/world/Graphics/GraphicsService.h"
#include "game/world/LocalPlayer/GameItemPreviewService.h"
#include "game/world/LocalPlayer/HeadlessModelPreviewRenderer.h"
#include "game/world/LocalPlayer/LocalPlayerCharacterPreparer.h"
#include "game/world/World/AoiPlayerMappingService.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureSceneServices(ContainerBuilder& builder) {
    using namespace Base::Requests;
    builder.Register<Game::UI::DialogService>(Lifetime::Scoped).As<Game::UI::IDialogService>();
    builder.RegisterEntryPoint<Game::Audio::AudioManager>().As<Game::Audio::IAudioManager>().AsSelf();
    Platform::Di::RegisterComponentInHierarchy<Game::UI::UIReferencer>(builder, true).As<Game::UI::IUIReferencer>();
    // The one tooltip, the one loading popup and the one notification service live on the
    // UI scene's canvas.
    Platform::Di::RegisterComponentInHierarchy<Game::UI::UITooltip>(builder, true).As<Game::UI::ITooltip>();
    Platform::Di::RegisterComponentInHierarchy<Game::Loading::UILoadingPopup>(builder, true)
        .As<Game::UI::ILoadingPopup>();
    Platform::Di::RegisterComponentInHierarchy<Game::Hud::UINotificationService>(builder, true)
        .As<Game::UI::INotificationService>();
    Platform::Di::RegisterComponentInHierarchy<Game::Startup::ApplicationLifecycleService>(builder, true)
        .As<Game::Startup::IApplicationLifecycleService>();
    Platform::Di::RegisterComponentInHierarchy<Platform::Engine::Terrain>(builder, true);
    // The world camera's brain, on the main camera of the world scene; its update bracket
    // is shared by everything that moves before or follows after the camera.
    Platform::Di::RegisterComponentInHierarchy<Platform::Camera::CameraBrain>(builder, true);
    builder.RegisterInstance(std::make_shared<Game::World::CameraUpdateEvents>());
    // The preview stage of the world scene.
    Platform::Di::RegisterComponentInHierarchy<Game::Economy::InGameShopItemPreviewer>(builder, true)
        .As<Game::Shop::IInGameShopItemPreviewService>();
    // Made at build, as the inventory is: it takes up a student's pending refunds at GameReady.
    builder.RegisterEntryPoint<Game::Economy::OfflineInGameItemPurchaseService>()
        .As<Game::Shop::IInGameShopItemPurchaseService>();
    // Previews are plain textures until a renderer draws models.
    builder.Register<Game::World::HeadlessModelPreviewRenderer>(Lifetime::Singleton)
        .As<Game::World::IModelPreviewRenderer>();
    builder.Register<Game::World::GameItemPreviewService>(Lifetime::Singleton)
        .As<Game::World::IGameItemPreviewService>();
    builder.Register<Game::Economy::InGameShopItemResolver>(Lifetime::Singleton)
        .As<Game::Shop::IInGameShopItemResolver>();
    // The root scope is built before the world scene: the terrain is found when it is there.
    builder.Register<Game::World::SceneMainEnvironmentTerrain>(Lifetime::Singleton)
        .As<Game::Tower::IMainEnvironmentTerrain>();
    builder.Register<Game::Tower::VisualStateManager>(Lifetime::Singleton).As<Game::Tower::IVisualStateManager>();
    // The wind writes the renderer's global shader values through it.
    builder.Register<Game::Tower::EngineGlobalShaderProperties>(Lifetime::Singleton)
        .As<Game::Tower::IGlobalShaderProperties>();
    // The own tower stands in the world scene: found when first asked, after that scene loaded.
    Platform::Di::RegisterComponentInHierarchy<Game::Tower::PlayerKorvoTower>(builder, true)
        .As<Game::Tower::IPlayerTower>();
    // The tower camera rig of the world scene.
    Platform::Di::RegisterComponentInHierarchy<Game::Tower::TowerController>(builder, true)
        .As<Game::Tower::ITowerController>();
    // The search over the own tower; the tower's blocks ask it when they are made, so it
    // listens before the tower is first Ready.
    builder.Register<Game::Tower::TowerSearchService>(Lifetime::Singleton).As<Game::Tower::ITowerSearchService>();
    builder.RegisterEntryPoint<Game::World::GraphicsService>();
    builder.RegisterEntryPoint<Game::UI::FloatingTextService>().As<Game::UI::IFloatingTextVFXService>();
    builder.RegisterEntryPoint<Game::World::EdgeFogService>();
    builder.RegisterEntryPoint<Game::Economy::CoinRewardsService>().As<Game::Economy::ICoinRewardService>();
    builder
        .Register<BaseAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                              Game::Startup::PrepareLocalPlayerRequestOutput>>(Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                 Game::Startup::PrepareLocalPlayerRequestOutput>>();
    builder
        .Register<BaseAsyncAllRequestsHandler<Game::Startup::GameLoadPrepareRequestInput,
                                              Game::Startup::GameLoadPrepareRequestOutput>>(Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<Game::Startup::GameLoadPrepareRequestInput,
                                                 Game::Startup::GameLoadPrepareRequestOutput>>();
    // Found among the active objects only: the sound system's object is active for the run.
    Platform::Di::RegisterComponentInHierarchy<Game::Audio::AudioMixerService>(builder, false)
        .As<Game::Audio::IAudioMixerService>();
    // Made at build: the local character spawns during the load, before the join asks for
    // it, and a spawn it did not hear would leave that call waiting for good.
    builder.RegisterEntryPoint<Game::World::LocalPlayerCharacterPreparer>()
        .As<Game::World::ILocalPlayerCharacterPreparer>();
    builder.RegisterEntryPoint<Game::Hud::AbilityAttemptedUINotification>().AsSelf();
    builder.RegisterEntryPoint<Game::World::AoiPlayerMappingService>().As<Game::World::IPlayerMappingService>();
    // The local character's facade lives in the world scene: found when first asked.
    Platform::Di::RegisterComponentInHierarchy<Game::Character::RoamingPlayer>(builder, true)
        .As<Game::Character::IRoamingPlayer>();
    builder.RegisterEntryPoint<Game::Character::PlayerPositionMonitoringService>();
    // Made at build, so that it is among the handlers when the join prepares the character.
    builder.RegisterEntryPoint<Game::Character::PlayerCharacterPreparer>();
    builder.Register<Game::Character::PlayerTimeTrackingService>(Lifetime::Singleton)
        .As<Game::Character::IPlayerTimeTrackingService>();
    builder.RegisterEntryPoint<Game::Character::StreakControllerService>();
    // Before prosperity: it gives the spawned character the attributes prosperity reads.
    builder.RegisterEntryPoint<Game::Character::LocalCharacterAttributesPreparer>();
    builder.RegisterEntryPoint<Game::Character::ProsperityService>();
    // Each guide is a fresh injected copy of the arrow template; the service pools them.
    builder.RegisterFactory<Game::Character::ICharacterGuide>(&Game::Character::CharacterGuideContent::InstantiateGuide,
                                                              Lifetime::Transient);
    builder.Register<Game::Character::CharacterGuideSpawnService>(Lifetime::Singleton)
        .As<Game::Character::ICharacterGuideService>();
}

}  // namespace App
