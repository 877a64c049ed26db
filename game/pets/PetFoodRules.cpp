/*
 * Stateless arithmetic for pet food: how many pieces an amount becomes, which position is nearest,
 * and how far a target lies off the facing.
 */
#include "game/pets/PetFoodRules.h"

#include <limits>

namespace Game::Pets {

std::int32_t PetFoodRules::PiecesForAmount(std::int64_t amount, std::int32_t maxPieces) {
    std::int64_t pieces = 0;
    if (amount > 0) {
        const std::int64_t whole = amount / AmountIncrementPerSpawnedFood;
        const std::int64_t rest = amount % AmountIncrementPerSpawnedFood;
        const std::int64_t half = AmountIncrementPerSpawnedFood / 2;
        // 50 gives whole 2 and rest 10, a tie that stays at the even 2; 70 gives 3 and 10 and goes
        // up to 4; 51 has rest 11 and becomes 3.
        pieces = whole + ((rest > half || (rest == half && whole % 2 == 1)) ? 1 : 0);
    }
    // Catches amounts of zero or less, and also 10, whose tie rounds down to 0.
    if (pieces < 1) pieces = 1;
    if (maxPieces > 0 && pieces > maxPieces) pieces = maxPieces;
    // Matters when maxPieces is not positive and so sets no cap.
    if (pieces > std::numeric_limits<std::int32_t>::max()) pieces = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(pieces);
}

std::optional<std::size_t> PetFoodRules::Nearest(Platform::Engine::Vector3 from,
                                                 std::span<const Platform::Engine::Vector3> positions) {
    std::optional<std::size_t> nearest;
    float best = 0.0f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float distance = Platform::Engine::Vector3::Distance(from, positions[i]);
        // The strict comparison keeps the earlier of two equal distances.
        if (!nearest || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

float PetFoodRules::GroundAngle(Platform::Engine::Vector3 forward, Platform::Engine::Vector3 from,
                                Platform::Engine::Vector3 target) {
    Platform::Engine::Vector3 way = target - from;
    way.y = 0.0f;
    forward.y = 0.0f;
    // A vector this short has no usable direction; a facing straight up or down also ends here.
    if (way.Magnitude() < Platform::Engine::Vector3::kEpsilon ||
        forward.Magnitude() < Platform::Engine::Vector3::kEpsilon)
        return 0.0f;
    return Platform::Engine::Vector3::Angle(forward, way);
}

}  // namespace Game::Pets
