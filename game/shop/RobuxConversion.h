#pragma once

#include <cstdint>
#include <optional>

namespace Game::Shop {

// The Robux arithmetic of the reward store, in whole bundles. Products are taken in 64 bits
// so that a large amount typed by a student can never wrap to a small or negative cost.
struct RobuxConversion {
    // (price / bundlePrice) whole bundles, times the bundle size; 0 without a positive
    // bundle price or bundle size, and at most the largest 32-bit value.
    static std::int32_t RobuxForPrice(std::int32_t price, std::int32_t bundlePrice, std::int32_t bundleSize);
    // bundlePrice times the whole bundles in amount; none when that is no bundle at all,
    // when either figure is not above 0, or when the cost leaves 32 bits (no balance change
    // could take it).
    static std::optional<std::int64_t> PriceForRobux(std::int32_t amount, std::int32_t bundlePrice,
                                                     std::int32_t bundleSize);
    // robuxAmount / rate in single precision, rounded up; 0 for a rate not above 0.
    static std::int32_t PassPrice(std::int32_t robuxAmount, float rate);
};

}  // namespace Game::Shop
