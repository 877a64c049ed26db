#pragma once

namespace Platform::Physics {

// The 32 layers a game object is on (GameObject::SetLayer) and the masks of them that the
// queries take: bit n of a mask lets layer n through.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;

    // Every layer but 31. The game tests a mask's bits as a signed 32-bit value, which
    // never finds layer 31, so no mask of ours includes it and nothing is put on it.
    static constexpr int AllLayers = 0x7FFFFFFF;
    // What a ray cast sees unless told otherwise: all of the above but IgnoreRaycast.
    static constexpr int DefaultRaycastLayers = AllLayers & ~(1 << IgnoreRaycast);

    // The mask of one layer; 0 for a number outside 0..31.
    static constexpr int Mask(int layer) {
        return layer >= 0 && layer < Count ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }
    // The layer's bit is set in the mask (a plain bit test: bit 31 works here).
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < Count && ((static_cast<unsigned>(mask) >> static_cast<unsigned>(layer)) & 1u) != 0;
    }
};

}  // namespace Platform::Physics
