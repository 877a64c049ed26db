#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Input/InputActionAsset.h"
#include "app/ProgramStopConfig.h"
#include "base/files/FileReaderConfig.h"
#include "base/files/ImageDownloadConfig.h"
#include "game/audio/AudioContent.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/auth/api/UsernameConfig.h"
#include "game/gameservices/api/Storage/StorageConfig.h"
#include "game/hud/api/UINotificationsConfig.h"
#include "game/input/api/InputConfig.h"
#include "game/logs/ErrorReports/SentryOptions.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/profile/api/DefaultUserProfileData.h"
#include "game/shop/RewardStoreConfig.h"
#include "game/startup/Lifecycle/DesktopIntegrationConfig.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/Config/CursorConfig.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadConfig.h"
#include "game/startup/api/GameLoad/StudentsConfig.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/ui/Config/UIIconsDirectory.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/vfx/api/VFXConfig.h"
#include "game/world/Graphics/GraphicsService.h"

namespace App {

// The configuration assets shipped with the game, read once at start-up. A missing or
// malformed file is a start-up error that names it.
struct GameContent {
    std::filesystem::path Directory;

    std::shared_ptr<Game::Startup::GameSettingsInitialConfig> GameSettingsInitialConfig;
    std::shared_ptr<Game::PlatformData::CloudConfig> CloudConfig;
    std::shared_ptr<Game::Startup::GameConfig> GameConfig;
    std::shared_ptr<Game::Startup::CursorConfig> CursorConfig;
    std::shared_ptr<Game::UI::LocalizationDatabase> LocalizationDatabase;
    std::shared_ptr<Game::Startup::StudentsConfig> StudentsConfig;
    std::shared_ptr<Game::Auth::SignUpConfig> SignUpConfig;
    std::shared_ptr<Game::Auth::UsernameConfig> UsernameConfig;
    std::shared_ptr<Game::Startup::AppUpdateConfig> AppUpdateConfig;
    std::shared_ptr<Game::Startup::GameScenesConfig> GameScenesConfig;
    std::shared_ptr<Game::Startup::GameLoadConfig> GameLoadConfig;
    std::shared_ptr<Game::World::GraphicsServiceConfig> GraphicsServiceConfig;
    std::shared_ptr<Game::Input::InputConfig> InputConfig;
    // The project's input-action asset: the scene's player-input component carries it, and
    // the root scope hands the same instance out as configuration.
    std::shared_ptr<Platform::Input::InputActionAsset> InputActionAsset;
    std::shared_ptr<Game::Logs::SentryOptions> SentryOptions;
    std::shared_ptr<Game::Startup::DesktopIntegrationConfig> DesktopIntegrationConfig;
    std::shared_ptr<Game::GameServices::StorageConfig> StorageConfig;
    std::shared_ptr<Base::Files::ImageDownloadConfig> ImageDownloadConfig;
    std::shared_ptr<Base::Files::FileReaderConfig> FileReaderConfig;
    std::shared_ptr<Game::Hud::UINotificationsConfig> UINotificationsConfig;
    std::shared_ptr<Game::Vfx::VFXConfig> VFXConfig;
    Game::Audio::AudioContent Audio;
    std::shared_ptr<Game::UI::UIConfig> UIConfig;
    std::shared_ptr<Game::UI::UIIconsDirectory> UIIconsDirectory;
    std::shared_ptr<Game::Shop::RewardStoreConfig> RewardStoreConfig;
    std::shared_ptr<App::ProgramStopConfig> ProgramStopConfig;
    // The profile a new student starts with.
    std::shared_ptr<Game::Profile::DefaultUserProfileData> DefaultUserProfileData;

    static std::shared_ptr<GameContent> Load(const std::filesystem::path& contentDirectory);
};

}  // namespace App
