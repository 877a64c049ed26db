/*
 * Converts between prices, Robux and pass prices without state, answering unusable figures with 0
 * or an empty result instead of dividing by them.
 */
#include "game/shop/RobuxConversion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Shop {

namespace {

// Held in 64 bits so that the clamp and the cost check compare before any narrowing.
constexpr std::int64_t MaxInt32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t MinInt32 = std::numeric_limits<std::int32_t>::min();

}  // namespace

std::int32_t RobuxConversion::RobuxForPrice(std::int32_t price, std::int32_t bundlePrice, std::int32_t bundleSize) {
    if (bundlePrice <= 0 || bundleSize <= 0) return 0;
    const std::int64_t robux = static_cast<std::int64_t>(price / bundlePrice) * bundleSize;
    return static_cast<std::int32_t>(std::clamp(robux, MinInt32, MaxInt32));
}

std::optional<std::int64_t> RobuxConversion::PriceForRobux(std::int32_t amount, std::int32_t bundlePrice,
                                                           std::int32_t bundleSize) {
    if (bundlePrice <= 0 || bundleSize <= 0) return std::nullopt;
    const std::int32_t bundles = amount / bundleSize;
    if (bundles <= 0) return std::nullopt;
    const std::int64_t cost = static_cast<std::int64_t>(bundlePrice) * bundles;
    if (cost > MaxInt32) return std::nullopt;
    return cost;
}

std::int32_t RobuxConversion::PassPrice(std::int32_t robuxAmount, float rate) {
    // Written as a negated comparison so that a NaN rate is turned away too.
    if (!(rate > 0.0f)) return 0;
    // For example, 100 Robux at a rate of 0.7 is about 142.86, so 143.
    const float price = std::ceil(static_cast<float>(robuxAmount) / rate);
    // Checked before the cast, since converting a float outside the 32-bit range is undefined.
    if (price >= static_cast<float>(MaxInt32)) return std::numeric_limits<std::int32_t>::max();
    if (price <= static_cast<float>(MinInt32)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(price);
}

}  // namespace Game::Shop
