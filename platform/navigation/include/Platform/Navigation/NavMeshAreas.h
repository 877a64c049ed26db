#pragma once

namespace Platform::Navigation {

// The areas a triangle's walkable surface can belong to, 0..15, and masks of them (bit n
// lets area n through), as the queries take them.
class NavMeshAreas {
public:
    static constexpr int Count = 16;
    static constexpr int Walkable = 0;
    static constexpr int AllAreas = (1 << Count) - 1;
    static constexpr int Mask(int area) { return area >= 0 && area < Count ? 1 << area : 0; }
};

}  // namespace Platform::Navigation
