#include "game/input/api/InputConfig.h"

namespace Runtime::Input {

const std::string* InputConfig::FindActionMapName(Runtime::Settings::GameViewMode mode) const {
    for (const GameViewModeInputActionMapName& entry : GameViewModeInputActionMapNames) {
        if (entry.ViewMode == mode) return &entry.ActionMapName;
    }
    return nullptr;
}

}  // namespace Runtime::Input
