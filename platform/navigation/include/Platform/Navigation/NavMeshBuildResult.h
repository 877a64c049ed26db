#pragma once

#include <memory>
#include <string>

#include "Platform/Navigation/Fwd.h"

namespace Platform::Navigation {

// A built mesh, or why there is none.
struct NavMeshBuildResult {
    std::unique_ptr<NavMesh> Mesh;
    std::string Error;

    bool Succeeded() const { return Mesh != nullptr; }
};

}  // namespace Platform::Navigation
