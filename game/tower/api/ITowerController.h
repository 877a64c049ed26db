#pragma once

#include <functional>

#include "Platform/Engine/EventConnection.h"

namespace Game::Tower {

// The tower camera's rig, as far as the play modes use it.
class ITowerController {
public:
    virtual ~ITowerController() = default;

    // Raised when a focus move ends at the lowest allowed height; dropping the connection
    // removes the handler.
    [[nodiscard]] virtual Platform::Engine::EventConnection OnReachedMinHeight(std::function<void()> handler) = 0;
    virtual void FocusOnBottom() = 0;
};

}  // namespace Game::Tower
