#pragma once

namespace Base::Utils {

// Character attributes (stamina, health, ...) mapped onto 0..1 for bars and damage.
class AttributeExtensions {
public:
    // (value - minimum) / (maximum - minimum), not clamped; 0 when the range is
    // approximately empty (the engine's float approximate equality).
    static float Normalize(float value, float minimum, float maximum);
};

}  // namespace Base::Utils
