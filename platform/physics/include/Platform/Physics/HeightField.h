#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Vector3.h"

namespace Platform::Physics {

// A terrain's heights on a regular grid. The grid's first sample is at the terrain
// object's position (its corner) and the grid spans Size.x along x and Size.z along z;
// each height is a fraction 0..1 of Size.y. Each grid cell is two triangles.
struct HeightField {
    int SamplesX = 0;
    int SamplesZ = 0;
    // World units: width (x), the height of a sample of 1 (y), length (z).
    Engine::Vector3 Size;
    // SamplesX * SamplesZ fractions, x fastest: Heights[z * SamplesX + x].
    std::vector<float> Heights;

    // A flat field of the given resolution (every height 0).
    static HeightField Flat(int samplesX, int samplesZ, Engine::Vector3 size);

    float GetHeight(int x, int z) const { return Heights[static_cast<std::size_t>(z * SamplesX + x)]; }
    void SetHeight(int x, int z, float fraction) { Heights[static_cast<std::size_t>(z * SamplesX + x)] = fraction; }
    // Empty when usable; otherwise what is wrong (fewer than 2 samples a side, a height
    // count that does not match, a size that is not positive, a height that is not finite).
    std::string Validate() const;
};

}  // namespace Platform::Physics
