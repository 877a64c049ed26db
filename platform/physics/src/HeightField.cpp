/*
 * Builds flat height fields and checks a field's data, returning the first problem as text or an
 * empty string when there is none.
 */
#include "Platform/Physics/HeightField.h"

#include <cmath>

namespace Platform::Physics {

HeightField HeightField::Flat(int samplesX, int samplesZ, Engine::Vector3 size) {
    HeightField field;
    field.SamplesX = samplesX;
    field.SamplesZ = samplesZ;
    field.Size = size;
    // Counts that are not positive leave Heights empty. Widening before the product matters: 50
    // 000 x 50 000 samples would overflow an int.
    if (samplesX > 0 && samplesZ > 0)
        field.Heights.assign(static_cast<std::size_t>(samplesX) * static_cast<std::size_t>(samplesZ), 0.0f);
    return field;
}

std::string HeightField::Validate() const {
    if (SamplesX < 2 || SamplesZ < 2) {
        return "the height field has " + std::to_string(SamplesX) + " x " + std::to_string(SamplesZ) +
               " samples; it needs at least 2 a side";
    }
    const auto expected = static_cast<std::size_t>(SamplesX) * static_cast<std::size_t>(SamplesZ);
    if (Heights.size() != expected) {
        return "the height field has " + std::to_string(Heights.size()) + " heights for " + std::to_string(expected) +
               " samples";
    }
    // The negated comparisons also refuse NaN; infinity passes them, so it needs the isfinite
    // tests.
    if (!(Size.x > 0.0f) || !(Size.y > 0.0f) || !(Size.z > 0.0f) || !std::isfinite(Size.x) || !std::isfinite(Size.y) ||
        !std::isfinite(Size.z)) {
        return "the height field's size must be positive on every axis";
    }
    // Stops at the first bad height and names its index, counted from 0.
    for (std::size_t i = 0; i < Heights.size(); ++i) {
        if (!std::isfinite(Heights[i])) return "height " + std::to_string(i) + " is not finite";
    }
    return {};
}

}  // namespace Platform::Physics
