#pragma once

#include "game/tower/api/IMainEnvironmentTerrain.h"

namespace Game::Tower::Testing {

// The main terrain the test gives; none by default, as in a scene built without one.
class FakeMainEnvironmentTerrain final : public IMainEnvironmentTerrain {
public:
    Platform::Engine::Terrain* Terrain() override { return terrain; }
    Platform::Engine::Terrain* terrain = nullptr;
};

}  // namespace Game::Tower::Testing
