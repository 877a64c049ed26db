#pragma once

#include <memory>
#include <string>

namespace Platform::Navigation {

class NavMesh;

// A built mesh, or why there is none.
struct NavMeshBuildResult {
    std::unique_ptr<NavMesh> Mesh;
    std::string Error;

    bool Succeeded() const { return Mesh != nullptr; }
};

}  // namespace Platform::Navigation
