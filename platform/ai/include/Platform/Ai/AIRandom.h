#pragma once

#include <cstdint>
#include <random>

namespace Platform::Ai {

// A seedable source of the agents' draws, so that one seed gives one walk, run after run.
// The mapping from the generator's bits to values is ours, not a standard distribution,
// so a seed gives the same values with every standard library. The game hands its agents
// its own seeded source instead (AISystem::SetRandomSource); this one serves where none is
// given.
class AIRandom {
public:
    explicit AIRandom(std::uint32_t seed) : _engine(seed) {}

    // Uniform in [0, 1], both ends possible.
    float Value() { return static_cast<float>(_engine() >> 8) * (1.0f / 16777215.0f); }

private:
    std::mt19937 _engine;
};

}  // namespace Platform::Ai
