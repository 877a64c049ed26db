#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Platform/Engine/Vector3.h"

namespace Game::Pets {

// The arithmetic of a pet's food, apart from any scene.
class PetFoodRules {
public:
    // "Pet Food" one dropped piece stands for.
    static constexpr std::int32_t AmountIncrementPerSpawnedFood = 20;

    // Pieces for an amount: amount / 20 rounded to the nearest whole number, halves to the
    // even one, at least 1 and at most maxPieces (when maxPieces is positive).
    static std::int32_t PiecesForAmount(std::int64_t amount, std::int32_t maxPieces);
    // The index of the position nearest to from (the first of equals); none for no positions.
    static std::optional<std::size_t> Nearest(Platform::Engine::Vector3 from,
                                              std::span<const Platform::Engine::Vector3> positions);
    // Degrees between the facing and the way to the target, on the ground plane, so that
    // food lying below the pet's middle is not read as off to the side. 0 when the target
    // is straight above or below.
    static float GroundAngle(Platform::Engine::Vector3 forward, Platform::Engine::Vector3 from,
                             Platform::Engine::Vector3 target);
};

}  // namespace Game::Pets
