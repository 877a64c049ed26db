#include "app/GameContent.h"

#include "Platform/Log/Debug.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/serialization/ConfigAssetLoader.h"
#include "game/input/api/KorvoInput.h"

namespace Runtime::App {

namespace {

template <typename T>
std::shared_ptr<T> LoadAsset(const std::filesystem::path& path) {
    auto result = Runtime::Config::ConfigAssetLoader::Load<T>(path);
    if (!result) throw std::runtime_error(result.Error());
    return std::make_shared<T>(std::move(result).Value());
}

}  // namespace

std::shared_ptr<GameContent> GameContent::Load(const std::filesystem::path& directory) {
    auto content = std::make_shared<GameContent>();
    content->Directory = directory;
    const auto config = directory / "config";
    content->GameSettingsInitialConfig =
        LoadAsset<Runtime::Settings::GameSettingsInitialConfig>(config / "GameSettingsInitialConfig.json");
    content->CloudConfig = LoadAsset<Runtime::Backend::CloudConfig>(config / "CloudConfig.json");
    content->GameConfig = LoadAsset<Runtime::Config::GameConfig>(config / "GameConfig.json");
    content->CursorConfig = LoadAsset<Runtime::Config::CursorConfig>(config / "CursorConfig.json");
    content->LocalizationDatabase =
        LoadAsset<Runtime::Localization::LocalizationDatabase>(directory / "localization" / "core.json");
    content->StudentsConfig = LoadAsset<Runtime::GameLoad::StudentsConfig>(config / "StudentsConfig.json");
    content->SignUpConfig = LoadAsset<Runtime::Auth::SignUpConfig>(config / "SignUpConfig.json");
    content->UsernameConfig = LoadAsset<Runtime::Auth::UsernameConfig>(config / "UsernameConfig.json");
    content->AppUpdateConfig = LoadAsset<Runtime::Config::AppUpdateConfig>(config / "AppUpdateConfig.json");
    content->GameScenesConfig = LoadAsset<Runtime::Startup::GameScenesConfig>(config / "GameScenesConfig.json");
    content->GameLoadConfig = LoadAsset<Runtime::GameLoad::GameLoadConfig>(config / "GameLoadConfig.json");
    content->InputConfig = LoadAsset<Runtime::Input::InputConfig>(config / "InputConfig.json");
    content->InputActionAsset = Runtime::Input::KorvoInput::CreateAsset();
    content->GraphicsServiceConfig =
        LoadAsset<Runtime::Graphics::GraphicsServiceConfig>(config / "GraphicsServiceConfig.json");
    content->SentryOptions = LoadAsset<Runtime::Logging::SentryOptions>(config / "SentryOptions.json");
    content->DesktopIntegrationConfig =
        LoadAsset<Runtime::Lifecycle::DesktopIntegrationConfig>(config / "DesktopIntegrationConfig.json");
    content->StorageConfig = LoadAsset<Runtime::Storage::StorageConfig>(config / "StorageConfig.json");
    content->ImageDownloadConfig = LoadAsset<Runtime::Files::ImageDownloadConfig>(config / "ImageDownloadConfig.json");
    content->FileReaderConfig = LoadAsset<Runtime::Files::FileReaderConfig>(config / "FileReaderConfig.json");
    content->UINotificationsConfig =
        LoadAsset<Runtime::Hud::UINotificationsConfig>(config / "UINotificationsConfig.json");
    content->VFXConfig = LoadAsset<Runtime::Vfx::VFXConfig>(config / "VFXConfig.json");
    auto audio = Runtime::Audio::AudioContent::Load(directory, config / "AudioContent.json");
    if (!audio) throw std::runtime_error(audio.Error());
    content->Audio = std::move(audio).Value();
    content->UIConfig = LoadAsset<Runtime::UI::UIConfig>(config / "ui" / "UIConfig.json");
    // A default picture that cannot be read shows as an empty image; the run goes on.
    for (const std::string& reason : content->UIConfig->LoadPictures(directory)) Platform::Log::Debug::LogWarning(reason);
    content->UIIconsDirectory = LoadAsset<Runtime::UI::UIIconsDirectory>(config / "ui" / "UIIconsDirectory.json");
    content->RewardStoreConfig = LoadAsset<Runtime::Shops::RewardStoreConfig>(config / "RewardStoreConfig.json");
    content->ProgramStopConfig = LoadAsset<Runtime::App::ProgramStopConfig>(config / "ProgramStopConfig.json");
    if (!(content->ProgramStopConfig->StopGraceSeconds >= 0) ||
        !std::isfinite(content->ProgramStopConfig->StopGraceSeconds))
        throw std::runtime_error((config / "ProgramStopConfig.json").string() +
                                 ": StopGraceSeconds must be a number of seconds, 0 or more");
    content->DefaultUserProfileData =
        LoadAsset<Runtime::Profile::DefaultUserProfileData>(config / "DefaultUserProfileData.json");
    // The address carries the service's key: a deployment sets it outside the shipped content.
    if (const char* dsn = std::getenv("KORVO_SENTRY_DSN"); dsn && *dsn) content->SentryOptions->Dsn = dsn;
    return content;
}

}  // namespace Runtime::App
