#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/character/Equipment/AvatarEquipmentController.h"
#include "game/economy/PlayerInventory.h"
#include "game/hud/Framework/HudElementFactory.h"
#include "game/input/Cursors/GameCursorManager.h"
#include "game/vfx/PlayerTowerStreakVFX.h"

#include "Platform/Engine/ICursor.h"
#include "Platform/Engine/InMemoryClipboard.h"
#include "Platform/Ipc/DesktopUrlOpener.h"
#include "app/CommandLineSignInForm.h"
#include "game/character/Persistence/LocalCharacterAttributesSaveLoad.h"
#include "game/platformdata/Push/ServerSubscriptionMessageService.h"
#include "game/startup/Experimental/ExperimentalFeaturesManager.h"
#include "game/startup/Lifecycle/ApplicationUrlService.h"
#include "game/startup/Lifecycle/AuthViewService.h"
#include "game/startup/Lifecycle/DesktopIntegrationConfig.h"
#include "game/startup/api/GameLoad/GameManager.h"
#include "game/startup/api/GameLoad/GameStateContainer.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/tower/Downloader/LumenspireStackDataPostProcessor.h"
#include "game/tower/Refresh/TowerRefreshService.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureStateServices(ContainerBuilder& builder) {
    builder.Register<Game::Startup::ExperimentalFeaturesManager>(Lifetime::Singleton)
        .As<Game::Startup::IExperimentalFeatureManager>();
    builder.Register<Game::Startup::GameSettings>(Lifetime::Singleton).As<Game::Startup::IGameSettings>();
    builder.Register<Game::Tower::LumenspireStackDataPostProcessor>(Lifetime::Singleton)
        .As<Game::Tower::ILumenspireStackDataProcessor>();
    // Made at build: it must hear the local tower base become ready to start its loop.
    builder.RegisterEntryPoint<Game::Tower::TowerRefreshService>().As<Game::Tower::ITowerRefreshService>();
    builder.RegisterEntryPoint<Game::Character::LocalCharacterAttributesSaveLoad>();
    builder.Register<Game::Startup::GameStateContainer>(Lifetime::Singleton).As<Game::Startup::IStateContainer>();
    // Each character dresses in its own copy of the default slot rules.
    builder.RegisterInstance(std::make_shared<Game::Character::AvatarEquipmentItemSetRules>());
    builder.Register<Game::Character::AvatarEquipmentController>(Lifetime::Singleton)
        .As<Game::Character::IEquipmentController>();
    Game::Startup::GameManager::RegisterWhenComplete(builder);
    if (CommandLineSignIn) builder.RegisterEntryPoint<CommandLineSignInForm>();
    builder.RegisterFactory<Platform::Ipc::IUrlOpener>([](Platform::Di::IObjectResolver& resolver) {
        auto config = resolver.Resolve<Game::Startup::DesktopIntegrationConfig>();
        return std::make_shared<Platform::Ipc::DesktopUrlOpener>(
            Platform::Ipc::DesktopUrlOpenerOptions{config->UrlOpenerProgram});
    });
    builder.Register<Game::Startup::ApplicationUrlService>(Lifetime::Singleton)
        .As<Game::Startup::IApplicationUrlService>();
    builder.Register<Game::Startup::AuthViewService>(Lifetime::Singleton).As<Game::Startup::IAuthViewService>();
    // The window's cursor when there is one; without a window nothing draws it.
    std::shared_ptr<Platform::Engine::ICursor> cursor = PlatformCursor ? PlatformCursor() : nullptr;
    if (!cursor) cursor = std::make_shared<Platform::Engine::HeadlessCursor>();
    builder.RegisterInstance<Platform::Engine::ICursor>(std::move(cursor));
    // Copied texts go to the window's clipboard; without a window they stay in the run.
    std::shared_ptr<Platform::Engine::IClipboard> clipboard = PlatformClipboard ? PlatformClipboard() : nullptr;
    if (!clipboard) clipboard = std::make_shared<Platform::Engine::InMemoryClipboard>();
    builder.RegisterInstance<Platform::Engine::IClipboard>(std::move(clipboard));
    builder.RegisterEntryPoint<Game::Input::GameCursorManager>().As<Game::Input::IGameCursorManager>();
    // One per tower that shows streak effects.
    builder.Register<Game::Vfx::PlayerTowerStreakVFX>(Lifetime::Transient);
    // Made at build: it loads the owned items at GameReady, so it must be there for the first.
    builder.RegisterEntryPoint<Game::Economy::PlayerInventory>().As<Game::Shop::IPlayerInventory>();
    builder.Register<Game::Hud::HudElementFactory>(Lifetime::Singleton).As<Game::Hud::IHudElementFactory>();
    builder.RegisterEntryPoint<Game::PlatformData::ServerSubscriptionMessageService>()
        .As<Game::PlatformData::IServerSubscriptionMessageService>();
}

}  // namespace App
