#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Input/InputActionAsset.h"
#include "app/ProgramStopConfig.h"
#include "backend/Storage/StorageConfig.h"
#include "contracts/Auth/SignUpConfig.h"
#include "contracts/Auth/UsernameConfig.h"
#include "contracts/Cloud/CloudConfig.h"
#include "contracts/Profile/DefaultUserProfileData.h"
#include "core/Config/AppUpdateConfig.h"
#include "core/Config/CursorConfig.h"
#include "core/Config/GameConfig.h"
#include "core/Files/FileReaderConfig.h"
#include "core/Files/ImageDownloadConfig.h"
#include "core/GameLoad/GameLoadConfig.h"
#include "core/GameLoad/StudentsConfig.h"
#include "core/Graphics/GraphicsServiceConfig.h"
#include "core/Lifecycle/DesktopIntegrationConfig.h"
#include "core/Localization/LocalizationDatabase.h"
#include "core/Logging/ErrorReports/SentryOptions.h"
#include "core/Settings/GameSettingsInitialConfig.h"
#include "core/Startup/GameScenesConfig.h"
#include "presentation/Audio/AudioContent.h"
#include "presentation/Hud/UINotificationsConfig.h"
#include "presentation/Input/InputConfig.h"
#include "presentation/UI/Config/UIConfig.h"
#include "presentation/UI/Config/UIIconsDirectory.h"
#include "presentation/Vfx/VFXConfig.h"
#include "profile/Shops/RewardStoreConfig.h"

namespace Runtime::App {

// The configuration assets shipped with the game, read once at start-up. A missing or
// malformed file is a start-up error that names it.
struct GameContent {
    std::filesystem::path Directory;

    std::shared_ptr<Runtime::Settings::GameSettingsInitialConfig> GameSettingsInitialConfig;
    std::shared_ptr<Runtime::Backend::CloudConfig> CloudConfig;
    std::shared_ptr<Runtime::Config::GameConfig> GameConfig;
    std::shared_ptr<Runtime::Config::CursorConfig> CursorConfig;
    std::shared_ptr<Runtime::Localization::LocalizationDatabase> LocalizationDatabase;
    std::shared_ptr<Runtime::GameLoad::StudentsConfig> StudentsConfig;
    std::shared_ptr<Runtime::Auth::SignUpConfig> SignUpConfig;
    std::shared_ptr<Runtime::Auth::UsernameConfig> UsernameConfig;
    std::shared_ptr<Runtime::Config::AppUpdateConfig> AppUpdateConfig;
    std::shared_ptr<Runtime::Startup::GameScenesConfig> GameScenesConfig;
    std::shared_ptr<Runtime::GameLoad::GameLoadConfig> GameLoadConfig;
    std::shared_ptr<Runtime::Graphics::GraphicsServiceConfig> GraphicsServiceConfig;
    std::shared_ptr<Runtime::Input::InputConfig> InputConfig;
    // The project's input-action asset: the scene's player-input component carries it, and
    // the root scope hands the same instance out as configuration.
    std::shared_ptr<Platform::Input::InputActionAsset> InputActionAsset;
    std::shared_ptr<Runtime::Logging::SentryOptions> SentryOptions;
    std::shared_ptr<Runtime::Lifecycle::DesktopIntegrationConfig> DesktopIntegrationConfig;
    std::shared_ptr<Runtime::Storage::StorageConfig> StorageConfig;
    std::shared_ptr<Runtime::Files::ImageDownloadConfig> ImageDownloadConfig;
    std::shared_ptr<Runtime::Files::FileReaderConfig> FileReaderConfig;
    std::shared_ptr<Runtime::Hud::UINotificationsConfig> UINotificationsConfig;
    std::shared_ptr<Runtime::Vfx::VFXConfig> VFXConfig;
    Runtime::Audio::AudioContent Audio;
    std::shared_ptr<Runtime::UI::UIConfig> UIConfig;
    std::shared_ptr<Runtime::UI::UIIconsDirectory> UIIconsDirectory;
    std::shared_ptr<Runtime::Shops::RewardStoreConfig> RewardStoreConfig;
    std::shared_ptr<Runtime::App::ProgramStopConfig> ProgramStopConfig;
    // The profile a new student starts with.
    std::shared_ptr<Runtime::Profile::DefaultUserProfileData> DefaultUserProfileData;

    static std::shared_ptr<GameContent> Load(const std::filesystem::path& contentDirectory);
};

}  // namespace Runtime::App
