#pragma once

#include <memory>

#include "game/startup/api/Config/CursorConfig.h"

namespace Game::Input {

// The one service that sets the mouse cursor.
class IGameCursorManager {
public:
    virtual ~IGameCursorManager() = default;
    // Shows the cursor (none: the default cursor); refused, false, while the tower is
    // dragged unless it is the dragging cursor.
    virtual bool TrySetCursor(std::shared_ptr<const Game::Startup::CursorConfigMetadata> cursor) = 0;
};

}  // namespace Game::Input
