#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/character/api/StaminaNotificationConfig.h"
#include "game/economy/api/RewardsVisualDataDatabase.h"
#include "game/shop/api/InGameShopsConfig.h"
#include "game/ui/Config/UIComponentDirectoryContent.h"
#include "game/shop/RewardStoreConfig.h"

#include "app/GameContent.h"

namespace App {

using Platform::Di::ContainerBuilder;

void RuntimeMainLifetimeScope::ConfigureConfigServices(ContainerBuilder& builder) {
    builder.RegisterInstance(Content->GameSettingsInitialConfig);
    builder.RegisterInstance(Content->CloudConfig);
    builder.RegisterInstance(Content->GameConfig);
    builder.RegisterInstance(Content->CursorConfig);
    builder.RegisterInstance(Content->LocalizationDatabase);
    builder.RegisterInstance(Content->StudentsConfig);
    builder.RegisterInstance(Content->SignUpConfig);
    builder.RegisterInstance(Content->UsernameConfig);
    builder.RegisterInstance(Content->AppUpdateConfig);
    builder.RegisterInstance(Content->GameScenesConfig);
    builder.RegisterInstance(Content->GameLoadConfig);
    builder.RegisterInstance(Content->GraphicsServiceConfig);
    builder.RegisterInstance(Content->DesktopIntegrationConfig);
    builder.RegisterInstance(Content->InputConfig);
    builder.RegisterInstance(Content->StorageConfig);
    builder.RegisterInstance(Content->ImageDownloadConfig);
    builder.RegisterInstance(Content->FileReaderConfig);
    builder.RegisterInstance(Content->UINotificationsConfig);
    builder.RegisterInstance(Content->InputActionAsset);
    builder.RegisterInstance(Content->VFXConfig);
    builder.RegisterInstance(Content->Audio.Config);
    builder.RegisterInstance(Content->Audio.Directory);
    builder.RegisterInstance(Content->UIConfig);
    builder.RegisterInstance(Content->UIIconsDirectory);
    builder.RegisterInstance(Content->RewardStoreConfig);
    builder.RegisterInstance(Content->DefaultUserProfileData);
    // Templates are code, built by the window kit's content.
    builder.RegisterInstance(Game::UI::UIComponentDirectoryContent::Build());
    // The catalogue and the reward looks keep their code defaults until their content
    // assets ship.
    builder.RegisterInstance(std::make_shared<Game::Shop::InGameShopsConfig>());
    builder.RegisterInstance(std::make_shared<Game::Economy::RewardsVisualDataDatabase>());
    builder.RegisterInstance(std::make_shared<Game::World::StaminaNotificationConfig>());
}

}  // namespace App
