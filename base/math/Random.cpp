#include "base/math/Random.h"

namespace Base::Math {

namespace {
// Value() draws one of 2^24 + 1 evenly spaced points of [0, 1]: every float of the form
// k / 2^24 is exact, and 1 itself is one of them.
constexpr std::uint64_t ValueSteps = 1u << 24;
}  // namespace

Random::Random() : _engine(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : _engine(seed) {}

void Random::SetSeed(std::uint32_t seed) { _engine.seed(seed); }

std::uint64_t Random::Below(std::uint64_t bound) {
    // Rejection over 32-bit draws (bound never exceeds 2^32 here).
    constexpr std::uint64_t range = std::uint64_t{1} << 32;
    const std::uint64_t limit = range - range % bound;
    while (true) {
        const std::uint64_t draw = _engine();
        if (draw < limit) return draw % bound;
    }
}

float Random::Value() { return static_cast<float>(Below(ValueSteps + 1)) / static_cast<float>(ValueSteps); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (min == maxExclusive) return min;
    if (min < maxExclusive) {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - maxExclusive);
    return static_cast<int>(min - static_cast<std::int64_t>(Below(span)));
}

}  // namespace Base::Math
