#pragma once

#include <cstdint>
#include <random>

namespace Base::Math {

// The one source of random numbers of the game's helpers, independent of the engine and
// seedable so that tests replay a sequence. Not thread-safe: one instance belongs to the
// main thread (the composition root registers it); tests make their own with a seed.
// The mapping from the generator's bits to values is ours, not a standard distribution,
// so a seed gives the same values with every standard library.
class Random {
public:
    Random();  // seeded from std::random_device
    explicit Random(std::uint32_t seed);

    void SetSeed(std::uint32_t seed);

    // Uniform in [0, 1], both ends possible.
    float Value();
    // min + (max - min) * Value(): both ends possible, a reversed range works the same way.
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the two are equal; for a reversed pair
    // uniform in (maxExclusive, min].
    int Range(int min, int maxExclusive);

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint64_t Below(std::uint64_t bound);

    std::mt19937 _engine;
};

}  // namespace Base::Math
