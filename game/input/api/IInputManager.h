#pragma once

#include <string_view>

#include "game/input/api/IInputAction.h"

namespace Game::Input {

// The game's input manager and the action maps it owns (the KorvoInput asset: "UI",
// ...), as far as other subsystems reach into them.
class IInputManager {
public:
    virtual ~IInputManager() = default;

    // The named action of the named map, or null when either is unknown. The action
    // belongs to the manager and lives as long as it does.
    virtual IInputAction* FindAction(std::string_view mapName, std::string_view actionName) = 0;
};

}  // namespace Game::Input
