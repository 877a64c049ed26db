#pragma once

#include <cstdint>
#include <initializer_list>

namespace Platform::Engine {

// A set of the 32 object layers (GameObject::GetLayer), one bit per layer.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // A layer outside 0..31 adds nothing.
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) {
            if (layer >= 0 && layer < 32) mask.value |= 1u << layer;
        }
        return mask;
    }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }
    friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }
};

}  // namespace Platform::Engine
