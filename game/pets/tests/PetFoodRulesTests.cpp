#include <gtest/gtest.h>

#include <vector>

#include "game/pets/PetFoodRules.h"

namespace Game::Pets {
namespace {

using Platform::Engine::Vector3;

// One piece per 20 "Pet Food", halves to the even count, never none, never past the cap.
TEST(PetFoodRules, PiecesForAnAmount) {
    const struct {
        std::int64_t amount;
        std::int32_t cap;
        std::int32_t pieces;
    } cases[] = {
        {10, 40, 1},  {30, 40, 2},       {50, 40, 2},  {70, 40, 4}, {200, 40, 10},
        {0, 40, 1},   {-60, 40, 1},      {20, 40, 1},  {60, 40, 3}, {90, 40, 4},
        {110, 40, 6}, {1000000, 40, 40}, {200, 0, 10}, {200, 3, 3}, {INT64_MAX, 40, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PetFoodRules::PiecesForAmount(c.amount, c.cap), c.pieces) << c.amount << " cap " << c.cap;
}

TEST(PetFoodRules, NearestTakesTheFirstOfEquals) {
    const std::vector<Vector3> none;
    EXPECT_FALSE(PetFoodRules::Nearest({}, none).has_value());
    const std::vector<Vector3> pieces{{3, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, 5}};
    EXPECT_EQ(PetFoodRules::Nearest({}, pieces), 1u);
    EXPECT_EQ(PetFoodRules::Nearest({0, 0, 5}, pieces), 3u);
}

// The angle ignores height, so food at the pet's feet straight ahead reads as ahead.
TEST(PetFoodRules, GroundAngleIgnoresHeight) {
    const struct {
        Vector3 target;
        float degrees;
    } cases[] = {
        {{0, -1, 1}, 0.0f}, {{1, 0, 0}, 90.0f}, {{0, 0, -2}, 180.0f}, {{0, 3, 0}, 0.0f}, {{1, 5, 1}, 45.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PetFoodRules::GroundAngle(Vector3::Forward(), {}, c.target), c.degrees, 0.01f)
            << c.target.x << "," << c.target.y << "," << c.target.z;
}

}  // namespace
}  // namespace Game::Pets
