#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"

namespace Game::World {

// When it wakes, gives every tree painted on the terrain of its own object a carving
// navigation-mesh obstacle of its template's collider (a capsule or a box), so walking
// characters find paths around the trees. The obstacles are children of one
// "Tree_Obstacles" object at the terrain's position, named "Obstacle 0", "Obstacle 1", ...
// over the trees that got one. A tree that cannot have one is logged and skipped.
class TerrainTreesNavigationObstacleCreator final : public Platform::Engine::Component {
public:
    // Radians to degrees, as the trees' rotations are turned into the obstacles'.
    static constexpr float RadiansToDegrees = 57.29578f;

protected:
    void Awake() override;

private:
    // True when an obstacle was made for the tree.
    static bool MakeObstacle(const Platform::Engine::TreeInstance& tree, const Platform::Engine::TerrainData& data,
                             Platform::Engine::Transform& parent, int number);
};

}  // namespace Game::World
