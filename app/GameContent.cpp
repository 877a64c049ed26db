#include "app/GameContent.h"

#include "Platform/Log/Debug.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/serialization/ConfigAssetLoader.h"
#include "game/input/api/KorvoInput.h"

namespace App {

namespace {

template <typename T>
std::shared_ptr<T> LoadAsset(const std::filesystem::path& path) {
    auto result = Game::Startup::ConfigAssetLoader::Load<T>(path);
    if (!result) throw std::runtime_error(result.Error());
    return std::make_shared<T>(std::move(result).Value());
}

}  // namespace

std::shared_ptr<GameContent> GameContent::Load(const std::filesystem::path& directory) {
    auto content = std::make_shared<GameContent>();
    content->Directory = directory;
    const auto config = directory / "config";
    content->GameSettingsInitialConfig =
        LoadAsset<Game::Startup::GameSettingsInitialConfig>(config / "GameSettingsInitialConfig.json");
    content->CloudConfig = LoadAsset<Game::PlatformData::CloudConfig>(config / "CloudConfig.json");
    content->GameConfig = LoadAsset<Game::Startup::GameConfig>(config / "GameConfig.json");
    content->CursorConfig = LoadAsset<Game::Startup::CursorConfig>(config / "CursorConfig.json");
    content->LocalizationDatabase =
        LoadAsset<Game::UI::LocalizationDatabase>(directory / "localization" / "core.json");
    content->StudentsConfig = LoadAsset<Game::Startup::StudentsConfig>(config / "StudentsConfig.json");
    content->SignUpConfig = LoadAsset<Game::Auth::SignUpConfig>(config / "SignUpConfig.json");
    content->UsernameConfig = LoadAsset<Game::Auth::UsernameConfig>(config / "UsernameConfig.json");
    content->AppUpdateConfig = LoadAsset<Game::Startup::AppUpdateConfig>(config / "AppUpdateConfig.json");
    content->GameScenesConfig = LoadAsset<Game::Startup::GameScenesConfig>(config / "GameScenesConfig.json");
    content->GameLoadConfig = LoadAsset<Game::Startup::GameLoadConfig>(config / "GameLoadConfig.json");
    content->InputConfig = LoadAsset<Game::Input::InputConfig>(config / "InputConfig.json");
    content->InputActionAsset = Game::Input::KorvoInput::CreateAsset();
    content->GraphicsServiceConfig =
        LoadAsset<Game::World::GraphicsServiceConfig>(config / "GraphicsServiceConfig.json");
    content->SentryOptions = LoadAsset<Game::Logs::SentryOptions>(config / "SentryOptions.json");
    content->DesktopIntegrationConfig =
        LoadAsset<Game::Startup::DesktopIntegrationConfig>(config / "DesktopIntegrationConfig.json");
    content->StorageConfig = LoadAsset<Game::GameServices::StorageConfig>(config / "StorageConfig.json");
    content->ImageDownloadConfig = LoadAsset<Base::Files::ImageDownloadConfig>(config / "ImageDownloadConfig.json");
    content->FileReaderConfig = LoadAsset<Base::Files::FileReaderConfig>(config / "FileReaderConfig.json");
    content->UINotificationsConfig =
        LoadAsset<Game::Hud::UINotificationsConfig>(config / "UINotificationsConfig.json");
    content->VFXConfig = LoadAsset<Game::Vfx::VFXConfig>(config / "VFXConfig.json");
    auto audio = Game::Audio::AudioContent::Load(directory, config / "AudioContent.json");
    if (!audio) throw std::runtime_error(audio.Error());
    content->Audio = std::move(audio).Value();
    content->UIConfig = LoadAsset<Game::UI::UIConfig>(config / "ui" / "UIConfig.json");
    // A default picture that cannot be read shows as an empty image; the run goes on.
    for (const std::string& reason : content->UIConfig->LoadPictures(directory)) Platform::Log::Debug::LogWarning(reason);
    content->UIIconsDirectory = LoadAsset<Game::UI::UIIconsDirectory>(config / "ui" / "UIIconsDirectory.json");
    content->RewardStoreConfig = LoadAsset<Game::Shop::RewardStoreConfig>(config / "RewardStoreConfig.json");
    content->ProgramStopConfig = LoadAsset<App::ProgramStopConfig>(config / "ProgramStopConfig.json");
    if (!(content->ProgramStopConfig->StopGraceSeconds >= 0) ||
        !std::isfinite(content->ProgramStopConfig->StopGraceSeconds))
        throw std::runtime_error((config / "ProgramStopConfig.json").string() +
                                 ": StopGraceSeconds must be a number of seconds, 0 or more");
    content->DefaultUserProfileData =
        LoadAsset<Game::Profile::DefaultUserProfileData>(config / "DefaultUserProfileData.json");
    // The address carries the service's key: a deployment sets it outside the shipped content.
    if (const char* dsn = std::getenv("KORVO_SENTRY_DSN"); dsn && *dsn) content->SentryOptions->Dsn = dsn;
    return content;
}

}  // namespace App
