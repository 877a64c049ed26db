#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/audio/AudioMixerService.h"
#include "game/economy/CoinRewardsService.h"
#include "game/economy/InGameShopItemPreviewer.h"
#include "game/economy/OfflineInGameItemPurchaseService.h"

#include "game/world/Graphics/EdgeFogService.h"
#include "game/world/World/MainEnvironmentTerrain.h"

#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Terrain.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/startup/Lifecycle/ApplicationLifecycleService.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/world/Graphics/GraphicsService.h"
#include "game/world/LocalPlayer/GameItemPreviewService.h"
#include "game/world/LocalPlayer/HeadlessModelPreviewRenderer.h"
#include "game/world/LocalPlayer/LocalPlayerCharacterPreparer.h"
#include "game/world/World/AoiPlayerMappingService.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureSceneServices(ContainerBuilder& builder) {
    using namespace Base::Requests;
    Platform::Di::RegisterComponentInHierarchy<Game::Startup::ApplicationLifecycleService>(builder, true)
        .As<Game::Startup::IApplicationLifecycleService>();
    Platform::Di::RegisterComponentInHierarchy<Platform::Engine::Terrain>(builder, true);
    // Previews are plain textures until a renderer draws models.
    builder.Register<Game::World::HeadlessModelPreviewRenderer>(Lifetime::Singleton)
        .As<Game::World::IModelPreviewRenderer>();
    builder.Register<Game::World::GameItemPreviewService>(Lifetime::Singleton)
        .As<Game::World::IGameItemPreviewService>();
    builder.RegisterEntryPoint<Game::World::GraphicsService>();
    // The root scope is built before the world scene: the terrain is found when it is there.
    builder.Register<Game::World::SceneMainEnvironmentTerrain>(Lifetime::Singleton)
        .As<Game::Tower::IMainEnvironmentTerrain>();
    builder.RegisterEntryPoint<Game::World::EdgeFogService>();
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
    // Made at build: the local character spawns during the load, before the join asks for
    // it, and a spawn it did not hear would leave that call waiting for good.
    builder.RegisterEntryPoint<Game::World::LocalPlayerCharacterPreparer>()
        .As<Game::World::ILocalPlayerCharacterPreparer>();
    builder.RegisterEntryPoint<Game::World::AoiPlayerMappingService>().As<Game::World::IPlayerMappingService>();
    builder.RegisterEntryPoint<Game::Economy::CoinRewardsService>().As<Game::Economy::ICoinRewardService>();
    // The preview stage of the world scene.
    Platform::Di::RegisterComponentInHierarchy<Game::Economy::InGameShopItemPreviewer>(builder, true)
        .As<Game::Shop::IInGameShopItemPreviewService>();
    // Made at build, as the inventory is: it takes up a student's pending refunds at GameReady.
    builder.RegisterEntryPoint<Game::Economy::OfflineInGameItemPurchaseService>()
        .As<Game::Shop::IInGameShopItemPurchaseService>();
    Platform::Di::RegisterComponentInHierarchy<Game::Audio::AudioMixerService>(builder, true)
        .As<Game::Audio::IAudioMixerService>();
}

}  // namespace App
