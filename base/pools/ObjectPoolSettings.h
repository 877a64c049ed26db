#pragma once

namespace Base::Pools {

// How a pool is built. The defaults are those of every pool of the game; the tower
// builder takes DefaultCapacity and FillToCapacity from its own settings.
struct ObjectPoolSettings {
    // Handed to the free store unchanged; the store performs no check with it (the
    // extended pool itself never takes an item back twice).
    bool CollectionCheck = true;
    // The initial capacity of the free list, and how many items a pre-filled pool makes.
    int DefaultCapacity = 10;
    // The most free items kept; an item released beyond it is destroyed. Must be positive.
    // Ten thousand is more than any screen or tower keeps at once (a tall tower has a
    // few thousand blocks), so in practice only teardown destroys items.
    int MaxSize = 10000;
    // Make DefaultCapacity items at construction and keep them free.
    bool FillToCapacity = false;
};

}  // namespace Base::Pools
