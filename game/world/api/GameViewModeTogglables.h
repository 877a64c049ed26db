#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"
#include "game/world/api/WorldEnums.h"

namespace Game::World {

// What is switched on only in one play mode; the lists are configured content that the
// play-mode coordinator switches. Behaviours and renderers are components whose
// enabled flag is switched.
class GameViewModeTogglables {
public:
    GameViewMode Mode() const { return _mode; }
    void SetMode(GameViewMode mode) { _mode = mode; }

    std::vector<Platform::Engine::GameObject*> objects;
    std::vector<Platform::Engine::Component*> behaviours;
    std::vector<Platform::Engine::Component*> renderers;

private:
    GameViewMode _mode = GameViewMode::Tower;
};

}  // namespace Game::World
