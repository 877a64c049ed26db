/*
 * Puts the game's configuration objects into the root container, so that services can ask for them
 * by type instead of reaching into Content. Nearly all come ready-made from Content and are
 * registered as they are; a few are built on the spot with their code defaults. The entries follow
 * a fixed order, so related ones do not always stand together.
 */
#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Input/InputActionAsset.h"
#include "app/GameContent.h"
#include "app/ProgramStopConfig.h"
#include "base/files/FileReaderConfig.h"
#include "base/files/ImageDownloadConfig.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/auth/api/UsernameConfig.h"
#include "game/character/Attributes/CharacterAttributesContent.h"
#include "game/character/api/AttributeModifiersConfig.h"
#include "game/character/api/CharacterAbilitiesAttributesConfig.h"
#include "game/character/api/StaminaNotificationConfig.h"
#include "game/economy/api/RewardsVisualDataDatabase.h"
#include "game/gameservices/api/Storage/StorageConfig.h"
#include "game/hud/api/UINotificationsConfig.h"
#include "game/input/api/InputConfig.h"
#include "game/logs/ErrorReports/SentryOptions.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/profile/api/DefaultUserProfileData.h"
#include "game/shop/RewardStoreConfig.h"
#include "game/shop/api/InGameShopsConfig.h"
#include "game/startup/Lifecycle/DesktopIntegrationConfig.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/Config/CursorConfig.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadConfig.h"
#include "game/startup/api/GameLoad/StudentsConfig.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/tower/Builder/TowerBuilderConfig.h"
#include "game/tower/Builder/WorldConfig.h"
#include "game/ui/Config/UIComponentDirectoryContent.h"
#include "game/ui/Config/UIIconsDirectory.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/vfx/api/VFXConfig.h"
#include "game/world/Graphics/GraphicsService.h"

namespace App {

using Platform::Di::ContainerBuilder;

// Content must be filled before this is called, as almost every line reads through it. None of the
// entries names an interface with As, so a consumer asks for the concrete class, as the embedded
// services factory in ConfigureCloudServices does with CloudConfig.
void RuntimeMainLifetimeScope::ConfigureConfigServices(ContainerBuilder& builder) {
    // The fields of the root scope in their fixed order; the assets of subsystems not built
    // yet join at their place when they arrive.
    builder.RegisterInstance(Content->GameSettingsInitialConfig);
    // That factory also reads Authentication through this object, so the member must be set by the
    // time the embedded services options are made.
    builder.RegisterInstance(Content->CloudConfig);
    builder.RegisterInstance(Content->GameConfig);
    builder.RegisterInstance(Content->Audio.Directory);
    // BuildHudScene takes its sounds straight from the content and dereferences the pointer.
    // Registering another object here would therefore leave the HUD's sounds as they were.
    builder.RegisterInstance(Content->Audio.UISounds);
    builder.RegisterInstance(Content->CursorConfig);
    builder.RegisterInstance(Content->UIConfig);
    // Apart from the other two audio entries because the list keeps the order of the scope's
    // fields; do not group them by subject.
    builder.RegisterInstance(Content->Audio.Config);
    // Templates are code, built by the window kit's content.
    builder.RegisterInstance(Game::UI::UIComponentDirectoryContent::Build());
    builder.RegisterInstance(Content->UIIconsDirectory);
    builder.RegisterInstance(Content->UINotificationsConfig);
    builder.RegisterInstance(Content->LocalizationDatabase);
    builder.RegisterInstance(Content->VFXConfig);
    // The layer this configuration treats as UI has to agree with UILayer in UIScene.h, which is
    // 5.
    builder.RegisterInstance(Content->InputConfig);
    builder.RegisterInstance(Content->InputActionAsset);
    builder.RegisterInstance(Content->StudentsConfig);
    // The catalogue holds the avatar art's goods; the stamina warning, the attribute
    // modifiers and the reward looks keep their code defaults until their assets ship.
    builder.RegisterInstance(Content->InGameShopsConfig ? Content->InGameShopsConfig
                                                        : std::make_shared<Game::Shop::InGameShopsConfig>());
    builder.RegisterInstance(Content->DefaultUserProfileData);
    builder.RegisterInstance(Content->SignUpConfig);
    builder.RegisterInstance(Content->UsernameConfig);
    // This object and the next are created here, so nothing set in Content reaches them. When one
    // gets an asset, replace its make_shared with the Content member at the same place in the
    // list.
    builder.RegisterInstance(std::make_shared<Game::Character::StaminaNotificationConfig>());
    builder.RegisterInstance(std::make_shared<Game::Character::AttributeModifiersConfig>());
    builder.RegisterInstance(Content->CharacterAbilitiesAttributesConfig);
    // The characters' attribute set keeps its code defaults.
    builder.RegisterInstance(Content->CharacterAttributeSet);
    builder.RegisterInstance(Content->AppUpdateConfig);
    builder.RegisterInstance(Content->GameScenesConfig);
    builder.RegisterInstance(Content->RewardStoreConfig);
    builder.RegisterInstance(Content->TowerBuilderConfig);
    builder.RegisterInstance(Content->WorldConfig);
    // Also created here with code defaults, and placed after the world's configuration to keep the
    // order.
    builder.RegisterInstance(std::make_shared<Game::Economy::RewardsVisualDataDatabase>());
    // This program's own settings, read by its services alone.
    builder.RegisterInstance(Content->GameLoadConfig);
    builder.RegisterInstance(Content->GraphicsServiceConfig);
    builder.RegisterInstance(Content->DesktopIntegrationConfig);
    builder.RegisterInstance(Content->StorageConfig);
    builder.RegisterInstance(Content->ImageDownloadConfig);
    builder.RegisterInstance(Content->FileReaderConfig);
}

}  // namespace App
