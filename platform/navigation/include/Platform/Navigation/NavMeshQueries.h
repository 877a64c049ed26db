#pragma once

#include <vector>

#include "Platform/Engine/Vector3.h"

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

// A point found on the navigation mesh. Lowercase fields, as the engine's value types have.
struct NavMeshHit {
    Engine::Vector3 position;
    // From the point asked about.
    float distance = 0.0f;
    // The area mask of the polygon the point is on (one bit).
    int mask = 0;
};

enum class NavMeshPathStatus {
    PathComplete,  // reaches the end
    PathPartial,   // ends at the reachable point nearest the end
    PathInvalid,   // no path: an end is off the mesh, or nothing connects
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // From the start to the (reached) end, the turns between; empty when invalid.
    std::vector<Engine::Vector3> corners;
};

}  // namespace Platform::Navigation
