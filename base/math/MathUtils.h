#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "base/math/Random.h"

namespace Base::Math {

// Numeric rules shared by the tower, the world, combat, pets, shops and the interface.
// Single-precision arithmetic throughout; rounding is half to even.
class MathUtils {
public:
    // A uniformly chosen element; the element type's default for an empty sequence.
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> Random(const R& list, Base::Math::Random& random) {
        const auto count = static_cast<int>(std::ranges::distance(list));
        if (count == 0) return {};
        auto it = std::ranges::begin(list);
        std::ranges::advance(it, random.Range(0, count));
        return *it;
    }

    // A uniformly distributed point of the ball of radius 1 around the origin, from three
    // draws: the distance from the centre (the cube root of a uniform draw, so that every
    // shell gets its share of the volume), the height of the direction (uniform on the
    // sphere) and its angle about the vertical axis.
    static Platform::Engine::Vector3 RandomInsideUnitSphere(Base::Math::Random& random);

    // An end inside the rectangle (min edges inclusive, max edges exclusive), or the
    // segment crossing an edge (top, right, bottom, left).
    static bool LineIntersectsRect(const Platform::Engine::Rect& rect, Platform::Engine::Vector2 point1,
                                   Platform::Engine::Vector2 point2);
    // Parallel and collinear segments never intersect; touching ends do.
    static bool LineIntersectsLine(Platform::Engine::Vector2 l1p1, Platform::Engine::Vector2 l1p2,
                                   Platform::Engine::Vector2 l2p1, Platform::Engine::Vector2 l2p2);
    // The spans y1..y2 and y3..y4 (either order) overlap, ends included.
    static bool CheckYOverlap(float y1, float y2, float y3, float y4);
    // One correction of ±360 beyond ±360, then clamped.
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);
    // The layer's bit (layer mod 32) set in the mask, tested as a signed 32-bit value:
    // layer 31 never matches.
    static bool HasLayer(int mask, int layer);
    // The per-unit saving of the current pack against the base pack, in whole percent; 0
    // when the base pack's price or amount is 0 or less.
    static float CalculateBonusPercent(float baseAmount, float basePrice, float currentAmount, float currentPrice);
    // Up to 20 as it is, up to 50 the even number below, above that a round number whose
    // step grows with the value's magnitude.
    static int NiceRoundValue(int val, int minDigitsToRound);
    // On every axis within center ± size / 2, bounds included.
    static bool IsPointInCube(Platform::Engine::Vector3 center, Platform::Engine::Vector3 point,
                              Platform::Engine::Vector3 size);
    static bool IsPointInCube(Platform::Engine::Vector3 center, Platform::Engine::Vector3 point, float size);
};

}  // namespace Base::Math
