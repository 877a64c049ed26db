/*
 * Holds stateless helpers for geometry, angles, layer masks, shop percentages and round numbers.
 * The rectangle test builds on the segment test, and the cube test with one size passes on to the
 * one with three. Random input comes solely from the generator the caller hands in.
 */
#include "base/math/MathUtils.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"

namespace Base::Math {

using Platform::Engine::Mathf;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

Vector3 MathUtils::RandomInsideUnitSphere(Base::Math::Random& random) {
    // The order of the three draws is part of the result: swapping them would change the points a
    // given seed produces.
    const float radius = std::cbrt(random.Value());
    const float height = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2.0f * Mathf::PI);
    // On the unit sphere, height h lies sqrt(1 - h * h) from the vertical axis. The fmax keeps a
    // negative rounding error out of the root, which would give NaN.
    const float across = std::sqrt(std::fmax(0.0f, 1.0f - height * height));
    return Vector3{across * std::cos(angle), height, across * std::sin(angle)} * radius;
}

bool MathUtils::LineIntersectsRect(const Rect& rect, Vector2 point1, Vector2 point2) {
    // A segment wholly inside crosses no edge, so the ends must be tested first.
    if (rect.Contains(point1) || rect.Contains(point2)) return true;
    const Vector2 topLeft{rect.xMin(), rect.yMax()};
    const Vector2 topRight{rect.xMax(), rect.yMax()};
    const Vector2 bottomRight{rect.xMax(), rect.yMin()};
    const Vector2 bottomLeft{rect.xMin(), rect.yMin()};
    return LineIntersectsLine(point1, point2, topLeft, topRight) ||
           LineIntersectsLine(point1, point2, topRight, bottomRight) ||
           LineIntersectsLine(point1, point2, bottomRight, bottomLeft) ||
           LineIntersectsLine(point1, point2, bottomLeft, topLeft);
}

bool MathUtils::LineIntersectsLine(Vector2 l1p1, Vector2 l1p2, Vector2 l2p1, Vector2 l2p2) {
    const float d = (l1p2.x - l1p1.x) * (l2p2.y - l2p1.y) - (l1p2.y - l1p1.y) * (l2p2.x - l2p1.x);
    // d is the cross product of the two directions; it is 0 for parallel ones, and both divisions
    // below need it non-zero.
    if (d == 0.0f) return false;
    // u is the crossing's position along the second segment and t along the first, each as a
    // fraction of the length. The segments meet when both lie in 0..1.
    const float u = ((l1p2.x - l1p1.x) * (l1p1.y - l2p1.y) - (l1p2.y - l1p1.y) * (l1p1.x - l2p1.x)) / d;
    if (u < 0.0f || u > 1.0f) return false;
    const float t = ((l1p1.y - l2p1.y) * (l2p2.x - l2p1.x) - (l1p1.x - l2p1.x) * (l2p2.y - l2p1.y)) / d;
    return t >= 0.0f && t <= 1.0f;
}

bool MathUtils::CheckYOverlap(float y1, float y2, float y3, float y4) {
    const float firstLow = Mathf::Min(y1, y2);
    const float firstHigh = Mathf::Max(y1, y2);
    const float secondLow = Mathf::Min(y3, y4);
    const float secondHigh = Mathf::Max(y3, y4);
    return firstLow <= secondHigh && secondLow <= firstHigh;
}

float MathUtils::ClampAngle(float lfAngle, float lfMin, float lfMax) {
    if (lfAngle < -360.0f) lfAngle += 360.0f;
    if (lfAngle > 360.0f) lfAngle -= 360.0f;
    return Mathf::Clamp(lfAngle, lfMin, lfMax);
}

bool MathUtils::HasLayer(int mask, int layer) { return (mask & (1 << (layer & 31))) > 0; }

float MathUtils::CalculateBonusPercent(float baseAmount, float basePrice, float currentAmount, float currentPrice) {
    // A base pack that is free (or has no units) has no unit price to save against.
    if (basePrice <= 0.0f || baseAmount <= 0.0f) return 0.0f;
    // A base of 1 for 10 against 2 for 15 gives unit prices 10 and 7.5, a saving of 25 percent.
    const float baseUnit = basePrice / baseAmount;
    const float currentUnit = currentPrice / currentAmount;
    const float percent = (baseUnit - currentUnit) / baseUnit * 100.0f;
    return std::nearbyint(percent);
}

int MathUtils::NiceRoundValue(int val, int minDigitsToRound) {
    if (val <= 20) return val;
    if (val <= 50) return val / 2 * 2;
    // The integer part of log10 is one less than the count of decimal digits; counting
    // them avoids log10 landing just below an exact power of ten.
    int c = 0;
    for (int rest = val; rest >= 10; rest /= 10) ++c;
    // With minDigitsToRound 1, 77 has c = 1 and step 10 / 2 = 5, giving 75; 1234 has c = 3 and
    // step 100 / 2 = 50, giving 1250.
    float step = std::pow(10.0f, static_cast<float>(minDigitsToRound + c / 2));
    step /= (c % 2 != 0) ? 2.0f : 10.0f;
    return static_cast<int>(step * std::nearbyint(static_cast<float>(val) / step));
}

bool MathUtils::IsPointInCube(Vector3 center, Vector3 point, Vector3 size) {
    const Vector3 half = size / 2.0f;
    return point.x >= center.x - half.x && point.x <= center.x + half.x && point.y >= center.y - half.y &&
           point.y <= center.y + half.y && point.z >= center.z - half.z && point.z <= center.z + half.z;
}

bool MathUtils::IsPointInCube(Vector3 center, Vector3 point, float size) {
    return IsPointInCube(center, point, Vector3{size, size, size});
}

}  // namespace Base::Math
