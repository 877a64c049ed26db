#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "GlProgram.h"
#include "OutlinePass.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/IMeshRendererObserver.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Render/Fwd.h"
#include "ShaderGlobalUniforms.h"

namespace Platform::Render {

// The 3-D pass of one camera: clears as the camera says, then draws every listed mesh
// renderer on the camera's layers. Renderers that share a mesh, a texture, lighting and a
// layer are one instanced draw, whatever their colours and transforms: a city of tens of
// thousands of blocks costs a draw per kind of block. A colour with an alpha below 1
// (an object fading in or out) blends its nearest surface over the opaque world behind.
//
// The instance data is kept between frames, on the GPU too: the engine tells of every
// renderer listed, unlisted or changed (IMeshRendererObserver), and a frame rewrites only
// the slots of the renderers that changed and uploads only those slots; a renderer whose
// kind changed moves to another batch. So a still world re-submits its batches and
// writes nothing, inactive objects (unlisted) cost nothing, and a material changed in
// place is found by comparing the few materials drawn with what they were last frame.
//
// Skinned mesh renderers are skinned on the CPU (the engine's maths) into a buffer of
// their own, redone only in a frame whose bone matrices or mesh differ from the last
// ones, and drawn one by one with the opaque or the translucent surfaces. Sprites are
// drawn last, unlit and blended, in the engine's sorting order: tested against the
// world's depth but writing none, so a later sprite lies over an earlier one.
class WorldRenderer final : private Engine::IMeshRendererObserver {
public:
    explicit WorldRenderer(TextureCache& textures);
    ~WorldRenderer() override;
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // viewport in drawable pixels from the lower left.
    void Draw(Engine::Camera& camera);
    // Draw calls of the last Draw.
    int LastDrawCalls() const { return _drawCalls; }
    // Draw calls of the outlines of the last Draw (0 in a frame without one).
    int LastOutlineDrawCalls() const { return _outlineDrawCalls; }
    // Instance slots written by the last Draw (0 when nothing changed since the one before).
    int LastInstancesWritten() const { return _instancesWritten; }
    // Deletes the buffers of meshes that are gone.
    void Sweep();

private:
    struct GpuMesh {
        std::weak_ptr<const Engine::Mesh> owner;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    // What makes renderers one draw.
    struct Kind {
        std::shared_ptr<const Engine::Mesh> mesh;
        std::shared_ptr<const Engine::Texture> texture;
        bool unlit = false;
        bool translucent = false;
        int layer = 0;
        float windResponse = 0.0f;
        bool operator==(const Kind&) const = default;
    };
    struct Batch {
        Kind kind;
        bool used = false;
        std::vector<float> instances;       // 16 floats of matrix, 4 of colour, per instance
        std::vector<std::uint32_t> owners;  // the record of each instance
        GLuint vao = 0;
        GLuint buffer = 0;
        const Engine::Mesh* vaoMesh = nullptr;  // the mesh the vao reads
        std::size_t gpuCapacity = 0;            // instances the buffer holds
        std::size_t dirtyBegin = 0;             // instances to upload: [dirtyBegin, dirtyEnd)
        std::size_t dirtyEnd = 0;
    };
    // One listed renderer.
    struct Record {
        Engine::MeshRenderer* renderer = nullptr;
        std::shared_ptr<const Engine::Material> material;
        int batch = -1;
        std::uint32_t slot = 0;
        bool dirty = false;
    };
    // A material drawn with, as it was when last read, and the records drawn with it.
    struct MaterialWatch {
        Engine::Color color;
        const Engine::Texture* texture = nullptr;
        bool unlit = false;
        float windResponse = 0.0f;
        std::vector<std::uint32_t> users;
    };

    void OnMeshRendererListed(Engine::MeshRenderer& renderer) override;
    void OnMeshRendererUnlisted(Engine::MeshRenderer& renderer) override;
    void OnMeshRendererChanged(Engine::MeshRenderer& renderer) override;

    // Joins the running engine when not yet among its observers (first frame, or an
    // engine made after the last one was gone): forgets everything and takes every
    // listed renderer in.
    void Observe();
    void MarkDirty(std::uint32_t record);
    void WatchMaterial(std::uint32_t record);
    void UnwatchMaterial(std::uint32_t record);
    void CheckMaterials();
    void TakeChanges();
    void Place(std::uint32_t record);
    void RemoveFromBatch(Record& record);
    int BatchFor(const Kind& kind);
    void FreeBatch(Batch& batch);
    void Upload(Batch& batch, const GpuMesh& mesh);
    GpuMesh* MeshFor(const std::shared_ptr<const Engine::Mesh>& mesh);
    void Release(GpuMesh& mesh);
    // A skinned renderer's buffers and what it was last skinned with.
    struct SkinnedDraw {
        std::weak_ptr<const Engine::Mesh> mesh;
        const Engine::Mesh* meshKey = nullptr;
        std::vector<Engine::Matrix4x4> skin;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        bool current = false;  // skinned with `skin`
        bool seen = false;     // listed in this frame
    };

    // Skins the listed skinned renderers on the camera's layers that moved or changed
    // and frees the buffers of those no longer listed.
    void PrepareSkinned(int mask);
    void DrawSkinned(int mask, bool translucent);
    void FreeSkinned(SkinnedDraw& draw);
    void DrawSprites(const Engine::Camera& camera, int mask);
    // Every listed outline round its meshes this camera drew; after the world's passes.
    void DrawOutlines(Engine::Camera& camera, const Engine::Rect& pixels);

    TextureCache& _textures;
    GlProgram _program;
    std::unordered_map<const Engine::Mesh*, GpuMesh> _meshes;
    std::vector<Batch> _batches;
    std::vector<Record> _records;
    std::vector<std::uint32_t> _freeRecords;
    std::unordered_map<const Engine::MeshRenderer*, std::uint32_t> _recordOf;
    std::vector<std::uint32_t> _dirty;
    std::unordered_map<const Engine::Material*, MaterialWatch> _materials;
    ShaderGlobalUniforms _globals;
    OutlinePass _outlines;
    std::vector<OutlinePass::Shape> _outlined;
    std::unordered_map<const Engine::SkinnedMeshRenderer*, SkinnedDraw> _skinned;
    std::vector<Engine::Matrix4x4> _skinScratch;
    std::vector<Engine::Vector3> _skinnedPositions;
    std::vector<Engine::Vector3> _skinnedNormals;
    std::vector<float> _interleaved;
    GLuint _spriteVao = 0;
    GLuint _spriteBuffer = 0;
    std::vector<float> _spriteVertices;
    int _drawCalls = 0;
    int _outlineDrawCalls = 0;
    int _instancesWritten = 0;
};

}  // namespace Platform::Render
