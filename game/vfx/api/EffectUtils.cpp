/*
 * Computes the points of a zigzag bolt and the split of a coin reward, using nothing but the
 * arguments.
 */
#include "game/vfx/api/EffectUtils.h"

#include <algorithm>
#include <cmath>

namespace Game::Vfx {

using Platform::Engine::Vector3;

std::vector<Vector3> EffectUtils::GenerateLightningZigzagPattern(Vector3 start, Vector3 end, float stepXSize,
                                                                 float stepYSize, int count) {
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(std::max(count, 0)) + 2);
    points.push_back(start);
    // Equal heights step downward.
    const float yStep = start.y < end.y ? stepYSize : -stepYSize;
    float y = start.y;
    for (int i = 0; i < count; ++i) {
        y += yStep;
        // From x 0, y 0 toward a higher end, steps of 3.5 and 2 give (3.5, 2), (-3.5, 4), (3.5,
        // 6); y is not clamped to the end's height.
        points.push_back({i % 2 == 0 ? start.x + stepXSize : start.x - stepXSize, y, start.z});
    }
    points.push_back(end);
    return points;
}

std::vector<int> EffectUtils::CalculateFlyingCoins(int totalCoins, int minFlyersCount, int maxFlyersCount) {
    const int coins = std::max(totalCoins, 0);
    int flyers = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(coins))));
    // Upper bound first, then the lower one, so that crossed bounds still give at least
    // one flyer and never divide by zero.
    flyers = std::max(std::min(flyers, maxFlyersCount), std::max(minFlyersCount, 1));
    std::vector<int> shares(static_cast<std::size_t>(flyers), coins / flyers);
    // For 10 coins and bounds 1 to 10 there are 4 flyers, with shares 2, 2, 2 and 4.
    shares.back() = coins - (coins / flyers) * (flyers - 1);
    return shares;
}

}  // namespace Game::Vfx
