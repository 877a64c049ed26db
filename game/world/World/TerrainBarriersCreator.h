#pragma once

#include "Platform/Engine/Component.h"

namespace Game::World {

// Walls the terrain of its own object in with four tall invisible boxes when the scene
// starts, so nothing walks or falls off the edge. Each wall lies just outside one edge
// (its inner face on the edge), is as long as that edge and is centred on the terrain's
// base height. The walls are roots of the terrain's scene and live with it.
class TerrainBarriersCreator final : public Platform::Engine::Component {
public:
    // World units.
    static constexpr float BarrierWidth = 5.0f;
    static constexpr float BarrierHeight = 1000.0f;

protected:
    void Start() override;
};

}  // namespace Game::World
