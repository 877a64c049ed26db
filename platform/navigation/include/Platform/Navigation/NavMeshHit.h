#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Navigation {

// A point found on the navigation mesh. Lowercase fields, as the engine's value types have.
struct NavMeshHit {
    Engine::Vector3 position;
    // From the point asked about.
    float distance = 0.0f;
    // The area mask of the polygon the point is on (one bit).
    int mask = 0;
};

}  // namespace Platform::Navigation
