#include "app/GameContent.h"

#include <stdexcept>
#include <string>

#include "Platform/Log/Debug.h"
#include "app/ContentAsset.h"
#include "game/hud/api/UINotificationsConfig.h"
#include "game/ui/Config/UIIconsDirectory.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/vfx/api/VFXConfig.h"

namespace App {

void GameContent::LoadPresentationAssets(const std::filesystem::path& directory) {
    const auto config = directory / "config";
    LocalizationDatabase = LoadContentAsset<Game::UI::LocalizationDatabase>(directory / "localization" / "core.json");
    UINotificationsConfig = LoadContentAsset<Game::Hud::UINotificationsConfig>(config / "UINotificationsConfig.json");
    // A toast whose picture cannot be read draws its plain colour; the run goes on.
    for (const std::string& reason : UINotificationsConfig->LoadPictures(directory))
        Platform::Log::Debug::LogWarning(reason);
    VFXConfig = LoadContentAsset<Game::Vfx::VFXConfig>(config / "VFXConfig.json");
    auto audio = Game::Audio::AudioContent::Load(directory, config / "AudioContent.json");
    if (!audio) throw std::runtime_error(audio.Error());
    Audio = std::move(audio).Value();
    UIConfig = LoadContentAsset<Game::UI::UIConfig>(config / "ui" / "UIConfig.json");
    // A default picture that cannot be read shows as an empty image; the run goes on.
    for (const std::string& reason : UIConfig->LoadPictures(directory)) Platform::Log::Debug::LogWarning(reason);
    UIIconsDirectory = LoadContentAsset<Game::UI::UIIconsDirectory>(config / "ui" / "UIIconsDirectory.json");
}

}  // namespace App
