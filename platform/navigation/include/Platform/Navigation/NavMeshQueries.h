#pragma once

#include <vector>

#include "Platform/Engine/Vector3.h"

namespace Platform::Navigation {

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
