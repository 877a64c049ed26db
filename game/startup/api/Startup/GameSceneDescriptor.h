#pragma once

#include <string>

#include "game/startup/api/StartupEnums.h"
#include "game/ui/api/Localization/LocalizedText.h"

namespace Game::Startup {

// One entry of the additive scene list.
struct GameSceneDescriptor {
    std::string Id;         // a label; nothing reads it
    std::string ScenePath;  // the scene's registered path
    Game::Startup::GameSocialMode GameSocialMode = Game::Startup::GameSocialMode::None;
    Game::UI::LocalizedText LoadingDisplay;
    bool AutoActivatePostLoad = false;

    // The file name of the path without its extension.
    std::string GetSceneName() const;
    // Mode None means every mode.
    bool IsUsable(Game::Startup::GameSocialMode gameMode) const {
        return GameSocialMode == Game::Startup::GameSocialMode::None || GameSocialMode == gameMode;
    }
};

}  // namespace Game::Startup
