#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "GlProgram.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Render/Fwd.h"

namespace Platform::Render {

// The 3-D pass of one camera: clears as the camera says, then draws every listed mesh
// renderer on the camera's layers. Renderers that share a mesh, a texture and lighting
// are one instanced draw, whatever their colours and transforms: a city of tens of
// thousands of blocks costs a draw per kind of block. A colour with an alpha below 1
// (an object fading in or out) blends its nearest surface over the opaque world behind.
class WorldRenderer {
public:
    explicit WorldRenderer(TextureCache& textures);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // viewport in drawable pixels from the lower left.
    void Draw(Engine::Camera& camera);
    // Draw calls of the last Draw.
    int LastDrawCalls() const { return _drawCalls; }
    // Deletes the buffers of meshes that are gone.
    void Sweep();

private:
    struct GpuMesh {
        std::weak_ptr<const Engine::Mesh> owner;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    struct Batch {
        std::shared_ptr<const Engine::Mesh> mesh;
        GLuint texture = 0;
        bool unlit = false;
        bool translucent = false;
        std::vector<float> instances;  // 16 floats of matrix, 4 of colour, per instance
    };
    GpuMesh* MeshFor(const std::shared_ptr<const Engine::Mesh>& mesh);
    void Release(GpuMesh& mesh);

    TextureCache& _textures;
    GlProgram _program;
    GLuint _instanceBuffer = 0;
    std::unordered_map<const Engine::Mesh*, GpuMesh> _meshes;
    std::vector<Batch> _batches;
    int _drawCalls = 0;
};

}  // namespace Platform::Render
