/*
 * Looks up a view mode's action map by a linear search through the configured entries.
 */
#include "game/input/api/InputConfig.h"

namespace Game::Input {

const std::string* InputConfig::FindActionMapName(Game::Startup::GameViewMode mode) const {
    for (const GameViewModeInputActionMapName& entry : GameViewModeInputActionMapNames) {
        // Points into the configuration's own list, so it must not be kept across a change to that
        // list.
        if (entry.ViewMode == mode) return &entry.ActionMapName;
    }
    return nullptr;
}

}  // namespace Game::Input
