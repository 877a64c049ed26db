/*
 * Maps a value linearly onto its range, so 30 within 20 to 40 gives 0.5, without dividing by an
 * empty range.
 */
#include "base/utils/AttributeExtensions.h"

#include "Platform/Engine/Mathf.h"

namespace Base::Utils {

float AttributeExtensions::Normalize(float value, float minimum, float maximum) {
    const float range = maximum - minimum;
    if (Platform::Engine::Mathf::Approximately(range, 0.0f)) return 0.0f;
    return (value - minimum) / range;
}

}  // namespace Base::Utils
