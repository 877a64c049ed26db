#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/audio/AudioMixerService.h"
#include "game/economy/CoinRewardsService.h"
#include "game/economy/InGameShopItemPreviewer.h"
#include "game/economy/OfflineInGameItemPurchaseService.h"

#include "game/world/Graphics/EdgeFogService.h"
#include "game/world/World/SceneMainEnvironmentTerrain.h"

#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Terrain.h"
#include "game/startup/api/GameLoad/GameLoadPrepareRequestInput.h"
#include "game/startup/api/GameLoad/GameLoadPrepareRequestOutput.h"
#include "game/startup/api/GameLoad/PrepareLocalPlayerRequestInput.h"
#include "game/startup/api/GameLoad/PrepareLocalPlayerRequestOutput.h"
#include "game/world/Graphics/GraphicsService.h"
#include "game/startup/Lifecycle/ApplicationLifecycleService.h"
#include "game/world/LocalPlayer/GameItemPreviewService.h"
#include "game/world/LocalPlayer/HeadlessModelPreviewRenderer.h"
#include "game/world/LocalPlayer/LocalPlayerCharacterPreparer.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/world/World/AoiPlayerMappingService.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureSceneServices(ContainerBuilder& builder) {
    using namespace Runtime::Requests;
    Platform::Di::RegisterComponentInHierarchy<Runtime::Lifecycle::ApplicationLifecycleService>(builder, true)
        .As<Runtime::Lifecycle::IApplicationLifecycleService>();
    Platform::Di::RegisterComponentInHierarchy<Platform::Engine::Terrain>(builder, true);
    // Previews are plain textures until a renderer draws models.
    builder.Register<Runtime::LocalPlayer::HeadlessModelPreviewRenderer>(Lifetime::Singleton)
        .As<Runtime::Rendering::IModelPreviewRenderer>();
    builder.Register<Runtime::LocalPlayer::GameItemPreviewService>(Lifetime::Singleton)
        .As<Runtime::LocalPlayer::IGameItemPreviewService>();
    builder.RegisterEntryPoint<Runtime::Graphics::GraphicsService>();
    // The root scope is built before the world scene: the terrain is found when it is there.
    builder.Register<Runtime::World::SceneMainEnvironmentTerrain>(Lifetime::Singleton)
        .As<Runtime::Tower::IMainEnvironmentTerrain>();
    builder.RegisterEntryPoint<Runtime::Graphics::EdgeFogService>();
    builder
        .Register<BaseAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>(
            Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>();
    builder
        .Register<BaseAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>(
            Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>();
    // Made at build: the local character spawns during the load, before the join asks for
    // it, and a spawn it did not hear would leave that call waiting for good.
    builder.RegisterEntryPoint<Runtime::LocalPlayer::LocalPlayerCharacterPreparer>()
        .As<Runtime::LocalPlayer::ILocalPlayerCharacterPreparer>();
    builder.RegisterEntryPoint<Runtime::World::AoiPlayerMappingService>().As<Runtime::World::IPlayerMappingService>();
    builder.RegisterEntryPoint<Runtime::Economy::CoinRewardsService>().As<Runtime::Economy::ICoinRewardService>();
    // The preview stage of the world scene.
    Platform::Di::RegisterComponentInHierarchy<Runtime::Economy::InGameShopItemPreviewer>(builder, true)
        .As<Runtime::Shop::IInGameShopItemPreviewService>();
    // Made at build, as the inventory is: it takes up a student's pending refunds at GameReady.
    builder.RegisterEntryPoint<Runtime::Economy::OfflineInGameItemPurchaseService>()
        .As<Runtime::Shop::IInGameShopItemPurchaseService>();
    Platform::Di::RegisterComponentInHierarchy<Runtime::Audio::AudioMixerService>(builder, true)
        .As<Runtime::Audio::IAudioMixerService>();
}

}  // namespace Runtime::App
