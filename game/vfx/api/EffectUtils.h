#pragma once

#include <vector>

#include "Platform/Engine/Vector3.h"

namespace Game::Vfx {

// Stateless helpers of the effects.
class EffectUtils {
public:
    // start, then `count` points stepping stepYSize toward end's height while swinging
    // stepXSize either side of start.x (right first), then end: count + 2 points.
    static std::vector<Platform::Engine::Vector3> GenerateLightningZigzagPattern(Platform::Engine::Vector3 start,
                                                                                 Platform::Engine::Vector3 end,
                                                                                 float stepXSize, float stepYSize,
                                                                                 int count);
    // Splits a reward into ceil(sqrt(totalCoins)) flyers, kept within the bounds: equal
    // shares, the last taking the rest, so the shares sum to totalCoins. Nothing to give
    // (0 or less) still flies the minimum, each with nothing.
    static std::vector<int> CalculateFlyingCoins(int totalCoins, int minFlyersCount, int maxFlyersCount);
};

}  // namespace Game::Vfx
