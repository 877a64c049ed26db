#pragma once

#include <string>

#include "Platform/Json/Members.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Input {

// The action map that is current in one view mode.
struct GameViewModeInputActionMapName {
    Game::Startup::GameViewMode ViewMode = Game::Startup::GameViewMode::Tower;
    std::string ActionMapName;
};

// The view mode as its number (Tower 0, Roaming 1).
KORVO_JSON_MEMBERS(GameViewModeInputActionMapName,
                   Platform::Json::Member("ViewMode", &GameViewModeInputActionMapName::ViewMode),
                   Platform::Json::Member("ActionMapName", &GameViewModeInputActionMapName::ActionMapName))

}  // namespace Game::Input
