#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Mesh.h"

namespace Platform::Render {

// The triangle meshes of a glTF asset (.gltf with its buffers, or .glb), one per
// primitive, with positions, normals and texture coordinates (flat normals and zero
// coordinates where the asset has none).
class GltfMeshLoader {
public:
    struct Result {
        std::vector<std::shared_ptr<const Engine::Mesh>> meshes;
        std::string error;  // empty on success
        bool Ok() const { return error.empty(); }
    };
    static Result Load(const std::filesystem::path& file);
};

}  // namespace Platform::Render
