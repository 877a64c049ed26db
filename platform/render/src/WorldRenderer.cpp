/*
 * Draws what a camera sees through OpenGL: mesh renderers as instanced batches, skinned meshes one
 * by one, then sprites and outlines. Listing and change callbacks only mark records dirty; Draw
 * then places the marked records in the batch of their kind and uploads the changed range of that
 * batch's instances. A record names its batch and slot, and the batch names its owners in return,
 * so Place and RemoveFromBatch change both sides together. Draw runs Observe, CheckMaterials and
 * TakeChanges in that order before it looks at a batch. Methods that create, fill or delete
 * buffers need a current GL context.
 */
#include "WorldRenderer.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Light.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Outline.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "TextureCache.h"

namespace Platform::Render {

namespace {

// Locations 3 to 6 take the model matrix and 7 the colour, either per instance from a batch's
// buffer or as constants from SetConstantInstance. With wind strength 2 and response 0.1, a vertex
// at y 0.5 moves by 2 * 0.1 * 1.0 = 0.2 times the direction, and one at y -0.5 stays put.
// vDistance is the straight distance to the eye, not the view depth, so fog does not shift when
// the camera turns on the spot.
constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
// The world's wind, global shader properties the game sets each frame: the direction
// (xyz) and the strength. A surface bends along it by its height above the mesh's base
// (y -0.5 of a unit mesh) times its material's response.
uniform vec4 TD_WindDirection;
uniform float TD_WindStrength;
uniform float uWindResponse;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
// The outline pass repeats this transform and meets the depth it leaves.
invariant gl_Position;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    world.xyz += TD_WindDirection.xyz * (TD_WindStrength * uWindResponse * max(aPosition.y + 0.5, 0.0));
    vec4 view = uView * world;
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv;
    vColor = aColor;
    vDistance = length(view.xyz);
    gl_Position = uProjection * view;
}
)";

// The light direction points the way the light travels, hence the minus sign. Unlit surfaces skip
// the lighting but still take fog. uFogParameters holds density, start and end. Mode 1 is linear:
// start 10, end 30 and distance 20 give (30 - 20) / 20 = 0.5, half surface and half fog. Modes 2
// and 3 use the density alone, and 0 leaves the surface clear. The 1e-5 floor keeps the division
// defined when start equals end.
constexpr const char* FragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uTexture;
uniform bool uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParameters;
out vec4 fragColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    if (!uUnlit) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        color.rgb *= uAmbient + uLightColor * diffuse;
    }
    float visible = 1.0;
    if (uFogMode == 1) visible = (uFogParameters.z - vDistance) / max(uFogParameters.z - uFogParameters.y, 1e-5);
    else if (uFogMode == 2) visible = exp(-uFogParameters.x * vDistance);
    else if (uFogMode == 3) visible = exp(-pow(uFogParameters.x * vDistance, 2.0));
    color.rgb = mix(uFogColor, color.rgb, clamp(visible, 0.0, 1.0));
    fragColor = color;
}
)";

// Sixteen floats of world matrix, then four of colour: 80 bytes an instance, so slot 3 starts at
// float 60. Place writes this layout, Upload describes it to GL and DrawOutlines passes pointers
// into it.
constexpr GLsizei InstanceFloats = 20;
constexpr std::size_t InstanceBytes = InstanceFloats * sizeof(float);
// A batch's GPU buffer grows to twice what it needs, so a world built block by block
// reallocates it a few times, not once per block.
constexpr std::size_t GrowthFactor = 2;
// Three floats of position, three of normal and two of texture coordinates, 32 bytes a vertex.
// MeshFor and Upload use a literal 8 for the same layout, so a change here has to reach them too.
constexpr GLsizei VertexFloats = 8;

// The comparison is exact, with no tolerance: the smallest movement of a bone counts as a change
// and makes PrepareSkinned skin the mesh again.
bool SameMatrices(const std::vector<Engine::Matrix4x4>& a, const std::vector<Engine::Matrix4x4>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].values != b[i].values) return false;
    }
    return true;
}

// The per-instance inputs of the world's program as constants, for a draw of one thing:
// its world matrix (columns at locations 3 to 6) and its colour (7), with their arrays off.
void SetConstantInstance(const Engine::Matrix4x4& model, Engine::Color color) {
    // The caller must bind its own vertex array first, because the enabled flags belong to the
    // bound one: with a batch's array bound, this would switch off that batch's instance data. The
    // constant values are context state instead, so they are set again for each thing drawn.
    for (GLuint column = 0; column < 4; ++column) {
        glDisableVertexAttribArray(3 + column);
        const float* values = model.values.data() + column * 4;
        glVertexAttrib4f(3 + column, values[0], values[1], values[2], values[3]);
    }
    glDisableVertexAttribArray(7);
    glVertexAttrib4f(7, color.r, color.g, color.b, color.a);
}

// Positions, normals and texture coordinates in the layout the world's program reads.
void VertexLayout() {
    // Needs the vertex array and the vertex buffer bound beforehand, since each pointer call
    // records the buffer bound to GL_ARRAY_BUFFER at that moment. The offsets are 0, 12 and 24
    // bytes in a stride of 32. Refilling the same buffer later with glBufferData leaves this
    // layout valid.
    const GLsizei stride = VertexFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
}

}  // namespace

WorldRenderer::WorldRenderer(TextureCache& textures) : _textures(textures), _program(VertexShader, FragmentShader) {}

WorldRenderer::~WorldRenderer() {
    // Leaves the observer list before anything is freed, so that no callback reaches a renderer
    // half taken apart.
    Engine::MeshRenderer::RemoveObserver(*this);
    for (Batch& batch : _batches) FreeBatch(batch);
    for (auto& [key, mesh] : _meshes) Release(mesh);
    for (auto& [renderer, draw] : _skinned) FreeSkinned(draw);
    if (_spriteVao) glDeleteVertexArrays(1, &_spriteVao);
    if (_spriteBuffer) glDeleteBuffers(1, &_spriteBuffer);
}

// A zero name means the object was not created. The reset at the end clears the names, so a second
// call deletes nothing and PrepareSkinned creates the objects afresh.
void WorldRenderer::FreeSkinned(SkinnedDraw& draw) {
    if (draw.vao) glDeleteVertexArrays(1, &draw.vao);
    if (draw.vertices) glDeleteBuffers(1, &draw.vertices);
    if (draw.indices) glDeleteBuffers(1, &draw.indices);
    draw = SkinnedDraw{};
}

// Puts the vertices into world space on the CPU, which is why DrawSkinned can draw them with an
// identity model matrix. It has to run before DrawSkinned, which only looks up the vertex array
// and index count left here.
void WorldRenderer::PrepareSkinned(int mask) {
    // Inputs: the listed skinned renderers, their meshes and bones; state: each one's
    // buffers and the matrices it was skinned with; output: buffers skinned anew where
    // those changed, and freed for renderers no longer listed.
    for (auto& [renderer, draw] : _skinned) draw.seen = false;
    for (const Engine::SkinnedMeshRenderer* renderer : Engine::SkinnedMeshRenderer::AllEnabled()) {
        SkinnedDraw& draw = _skinned[renderer];
        // Set ahead of the layer test: a renderer outside this camera's mask is not skinned now
        // but keeps its buffers, so cameras with different masks do not free each other's work.
        draw.seen = true;
        if (!(mask & (1 << renderer->GetGameObject().GetLayer()))) continue;
        const std::shared_ptr<const Engine::Mesh>& mesh = renderer->GetSharedMesh();
        if (!mesh) {
            draw.indexCount = 0;
            continue;
        }
        // An address alone does not prove that the mesh is the same, as a new mesh may be
        // allocated where an old one was freed. In that case the weak pointer has expired and the
        // test fails.
        const bool sameMesh = draw.meshKey == mesh.get() && !draw.mesh.expired();
        if (const std::string problem = renderer->GetSkinMatrices(Engine::Matrix4x4::Identity(), _skinScratch);
            !problem.empty()) {
            // Logged once per mesh: the next change of mesh may mend it.
            if (!sameMesh || draw.current) Log::Debug::LogError("not drawn: " + problem);
            draw.mesh = mesh;
            draw.meshKey = mesh.get();
            // With current false and no indices, the renderer is not drawn, and the first success
            // afterwards does a full skin and upload. While the same mesh goes on failing,
            // sameMesh is true and current false, so the error is not logged again.
            draw.current = false;
            draw.indexCount = 0;
            continue;
        }
        // Bones that stand still cost this comparison only, with no skinning and no upload.
        if (sameMesh && draw.current && SameMatrices(_skinScratch, draw.skin)) continue;
        if (!mesh->boneWeights.empty()) {
            Engine::MeshSkinning::Skin(*mesh, _skinScratch, _skinnedPositions, _skinnedNormals);
        } else {
            // A rigid mesh on a skinned renderer stands at the renderer.
            const Engine::Matrix4x4& model = renderer->GetTransform().GetLocalToWorldMatrix();
            _skinnedPositions.resize(mesh->vertices.size());
            _skinnedNormals.resize(mesh->vertices.size());
            for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
                _skinnedPositions[i] = model.MultiplyPoint3x4(mesh->vertices[i]);
                _skinnedNormals[i] = model.MultiplyVector(mesh->normals[i]);
            }
        }
        _interleaved.clear();
        _interleaved.reserve(mesh->vertices.size() * VertexFloats);
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const auto& p = _skinnedPositions[i];
            const auto& n = _skinnedNormals[i];
            const auto& t = mesh->uv[i];
            _interleaved.insert(_interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
        }
        // The index buffer is bound while the vertex array is, because that binding is stored in
        // the vertex array. The GL_ARRAY_BUFFER binding is not; only the pointers set by
        // VertexLayout remember it.
        if (!draw.vao) {
            glGenVertexArrays(1, &draw.vao);
            glGenBuffers(1, &draw.vertices);
            glGenBuffers(1, &draw.indices);
            glBindVertexArray(draw.vao);
            glBindBuffer(GL_ARRAY_BUFFER, draw.vertices);
            VertexLayout();
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, draw.indices);
            glBindVertexArray(0);
        }
        glBindBuffer(GL_ARRAY_BUFFER, draw.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_interleaved.size() * sizeof(float)), _interleaved.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // Triangles do not change as bones move, so they are sent only for another mesh or when
        // the count was set to zero, as after a failure. The vertex array is bound first because
        // GL_ELEMENT_ARRAY_BUFFER then means the index buffer stored in it.
        if (!sameMesh || draw.indexCount == 0) {
            glBindVertexArray(draw.vao);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(std::uint32_t)),
                         mesh->triangles.data(), GL_STATIC_DRAW);
            glBindVertexArray(0);
        }
        draw.mesh = mesh;
        draw.meshKey = mesh.get();
        draw.skin = _skinScratch;
        draw.current = true;
        draw.indexCount = static_cast<GLsizei>(mesh->triangles.size());
    }
    // An entry not seen above belongs to a renderer no longer listed as enabled. Its key may point
    // at a destroyed object by now, so the loop does not dereference it. The iterator returned by
    // erase keeps the walk valid.
    for (auto it = _skinned.begin(); it != _skinned.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        FreeSkinned(it->second);
        it = _skinned.erase(it);
    }
}

// Called in each of Draw's three passes. An opaque renderer is drawn in the first; a translucent
// one in the other two, once for depth and once for colour, and so counts as two draw calls.
void WorldRenderer::DrawSkinned(int mask, bool translucent) {
    for (const Engine::SkinnedMeshRenderer* renderer : Engine::SkinnedMeshRenderer::AllEnabled()) {
        if (!(mask & (1 << renderer->GetGameObject().GetLayer()))) continue;
        const auto found = _skinned.find(renderer);
        if (found == _skinned.end() || found->second.indexCount == 0) continue;
        const std::shared_ptr<const Engine::Material> material = renderer->GetSharedMaterial();
        const Engine::Color color = material ? material->color : Engine::Color::White();
        // An alpha of exactly 1 is opaque and 0.99 is translucent. A renderer without a material
        // is white and therefore opaque.
        if ((color.a < 1.0f) != translucent) continue;
        glBindVertexArray(found->second.vao);
        SetConstantInstance(Engine::Matrix4x4::Identity(), color);
        GLuint texture = _textures.White();
        if (material && material->mainTexture) {
            const auto& t = material->mainTexture;
            texture = _textures.Get(t, t->GetWidth(), t->GetHeight(), t->GetPixels(), false);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(_program.Uniform("uUnlit"), material && material->unlit ? 1 : 0);
        // Wind bends a vertex by its height in the mesh, but these vertices are already in world
        // space, where y + 0.5 says nothing about the mesh's base. Zero also replaces the value
        // that the last batch left in the program.
        glUniform1f(_program.Uniform("uWindResponse"), 0.0f);
        glDrawElements(GL_TRIANGLES, found->second.indexCount, GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;
    }
}

// Writes the corners of the visible sprites into one buffer in drawing order, then draws each from
// its own four vertices with its own texture and colour. The order decides what covers what, since
// sprites write no depth.
void WorldRenderer::DrawSprites(const Engine::Camera& camera, int mask) {
    _spriteVertices.clear();
    std::vector<Engine::SpriteRenderer*> visible;
    for (Engine::SpriteRenderer* renderer : Engine::SpriteRenderer::AllEnabled()) {
        if (mask & (1 << renderer->GetGameObject().GetLayer())) visible.push_back(renderer);
    }
    const Engine::Transform& eye = camera.GetTransform();
    const auto ordered = Engine::SpriteRenderer::InDrawingOrder(visible, eye.GetPosition(), eye.GetForward());
    if (ordered.empty()) return;
    for (const Engine::SpriteRenderer* renderer : ordered) {
        std::array<Engine::Vector3, 4> corners{};
        renderer->GetWorldCorners(corners);
        const Engine::Rect uv = renderer->GetSprite()->GetTextureRect();
        // Corner i takes pair i, so this walk round the rectangle from (xMin, yMin) must match the
        // order GetWorldCorners fills in. The triangle fan below also needs the four corners in
        // ring order.
        const float uvs[4][2] = {
            {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
        for (std::size_t i = 0; i < 4; ++i) {
            // The normal only fills the layout: sprites are drawn unlit, so it has no effect on
            // their colour.
            _spriteVertices.insert(_spriteVertices.end(),
                                   {corners[i].x, corners[i].y, corners[i].z, 0.0f, 0.0f, -1.0f, uvs[i][0], uvs[i][1]});
        }
    }
    if (!_spriteVao) {
        glGenVertexArrays(1, &_spriteVao);
        glGenBuffers(1, &_spriteBuffer);
        glBindVertexArray(_spriteVao);
        glBindBuffer(GL_ARRAY_BUFFER, _spriteBuffer);
        VertexLayout();
    }
    glBindVertexArray(_spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, _spriteBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_spriteVertices.size() * sizeof(float)),
                 _spriteVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites are tested against the depth already drawn but add none of their own: a nearer wall
    // hides a sprite, while overlapping sprites blend in order rather than cutting pieces out of
    // each other.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glUniform1i(_program.Uniform("uUnlit"), 1);
    glUniform1f(_program.Uniform("uWindResponse"), 0.0f);
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        const Engine::SpriteRenderer& renderer = *ordered[index];
        const Engine::Sprite& sprite = *renderer.GetSprite();
        SetConstantInstance(Engine::Matrix4x4::Identity(), renderer.color * sprite.GetColor());
        GLuint texture = _textures.White();
        if (const auto& t = sprite.GetTexture()) {
            texture = _textures.Get(t, t->GetWidth(), t->GetHeight(), t->GetPixels(), false);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        // The sprite at index 3 starts at vertex 12. The loop walks the same ordered list that
        // filled the buffer, which keeps sprite and vertices in step.
        glDrawArrays(GL_TRIANGLE_FAN, static_cast<GLint>(index * 4), 4);
        ++_drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
}

// The names are zero for a mesh that failed validation, and glDeleteBuffers ignores zero. They are
// not cleared here, so the caller has to drop the entry or it would be released twice.
void WorldRenderer::Release(GpuMesh& mesh) {
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
}

// Returns the buffers for a mesh, creating them at first use. Entries are keyed by address, and
// the weak owner tells a living mesh from a new one at a reused address, whose stale entry is
// released and rebuilt.
WorldRenderer::GpuMesh* WorldRenderer::MeshFor(const std::shared_ptr<const Engine::Mesh>& mesh) {
    auto found = _meshes.find(mesh.get());
    if (found != _meshes.end()) {
        if (!found->second.owner.expired()) return &found->second;
        Release(found->second);
        _meshes.erase(found);
    }
    if (const std::string problem = mesh->Validate(); !problem.empty()) {
        Log::Debug::LogError("not drawn: " + problem);
        // A mesh that fails validation gets an empty entry, so the error is logged once rather
        // than each frame, and the zero index count makes Draw and DrawOutlines pass over it.
        _meshes[mesh.get()] = {mesh, 0, 0, 0};
        return &_meshes[mesh.get()];
    }
    std::vector<float> interleaved;
    interleaved.reserve(mesh->vertices.size() * 8);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const auto& p = mesh->vertices[i];
        const auto& n = mesh->normals[i];
        const auto& t = mesh->uv[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
    }
    GpuMesh gpu{mesh, 0, 0, static_cast<GLsizei>(mesh->triangles.size())};
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(std::uint32_t)),
                 mesh->triangles.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    _meshes[mesh.get()] = gpu;
    return &_meshes[mesh.get()];
}

// Draw calls this each time, and it returns at once while the registration stands. Otherwise
// everything tied to the engine's renderers starts from nothing. The buffers in _meshes are kept,
// as they depend on the life of the meshes and not on the engine.
void WorldRenderer::Observe() {
    if (Engine::MeshRenderer::HasObserver(*this)) return;
    // The renderers of an engine that is gone were all unlisted with it; still, nothing
    // kept from before may be trusted.
    for (Batch& batch : _batches) FreeBatch(batch);
    _batches.clear();
    _records.clear();
    _freeRecords.clear();
    _recordOf.clear();
    _dirty.clear();
    _materials.clear();
    _globals.Clear();
    _outlines.Forget();
    for (auto& [renderer, draw] : _skinned) FreeSkinned(draw);
    _skinned.clear();
    // Without an engine the records and batches stay empty, so no batch is drawn.
    if (!Engine::Engine::TryCurrent()) return;
    Engine::MeshRenderer::AddObserver(*this);
    // Takes in renderers that were enabled before the registration. One that is announced twice
    // still gets a single record, because OnMeshRendererListed ignores those it knows.
    for (Engine::MeshRenderer* renderer : Engine::MeshRenderer::AllEnabled()) OnMeshRendererListed(*renderer);
}

void WorldRenderer::OnMeshRendererListed(Engine::MeshRenderer& renderer) {
    if (_recordOf.contains(&renderer)) return;
    std::uint32_t index;
    // Indices of unlisted records are used again before the list grows. Living records keep their
    // index, which batches, material watches and the dirty list all store.
    if (!_freeRecords.empty()) {
        index = _freeRecords.back();
        _freeRecords.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
    }
    _records[index] = Record{&renderer, {}, -1, 0, false};
    _recordOf.emplace(&renderer, index);
    MarkDirty(index);
}

// Takes effect at once instead of at the next Draw, because the record's renderer pointer must not
// be followed after this. The batch and the watch come first: they need the slot and material that
// the reset wipes. Removing the last instance of a batch deletes GL objects, so the context must
// be current here as well.
void WorldRenderer::OnMeshRendererUnlisted(Engine::MeshRenderer& renderer) {
    const auto found = _recordOf.find(&renderer);
    if (found == _recordOf.end()) return;
    const std::uint32_t index = found->second;
    _recordOf.erase(found);
    Record& record = _records[index];
    RemoveFromBatch(record);
    UnwatchMaterial(index);
    record = Record{};
    _freeRecords.push_back(index);
}

void WorldRenderer::OnMeshRendererChanged(Engine::MeshRenderer& renderer) {
    const auto found = _recordOf.find(&renderer);
    if (found != _recordOf.end()) MarkDirty(found->second);
}

void WorldRenderer::MarkDirty(std::uint32_t index) {
    Record& record = _records[index];
    // However many changes a renderer reports between two frames, it is queued and placed once.
    if (record.dirty) return;
    record.dirty = true;
    _dirty.push_back(index);
}

// Expects the record to hold the new material already. The first user takes a snapshot of the
// fields that matter for drawing; later users only join the list. The raw key stays valid because
// the record of each user shares ownership of the material.
void WorldRenderer::WatchMaterial(std::uint32_t index) {
    const Engine::Material* material = _records[index].material.get();
    if (!material) return;
    auto [found, added] = _materials.try_emplace(material);
    MaterialWatch& watch = found->second;
    if (added) {
        watch.color = material->color;
        watch.texture = material->mainTexture.get();
        watch.unlit = material->unlit;
        watch.windResponse = material->windResponse;
    }
    watch.users.push_back(index);
}

// Must run while the record still holds the old material, which is the key looked up here. The
// order of users has no meaning, so the last one fills the gap. The entry goes with its last user,
// before the material itself can be destroyed and leave the key dangling.
void WorldRenderer::UnwatchMaterial(std::uint32_t index) {
    const Engine::Material* material = _records[index].material.get();
    if (!material) return;
    const auto found = _materials.find(material);
    if (found == _materials.end()) return;
    auto& users = found->second.users;
    const auto user = std::find(users.begin(), users.end(), index);
    if (user != users.end()) {
        *user = users.back();
        users.pop_back();
    }
    if (users.empty()) _materials.erase(found);
}

// Finds fields changed in place by comparing each watched material with its snapshot, so a still
// frame costs one comparison per material, not per renderer. A new colour on a material with 500
// users marks 500 records. It runs before TakeChanges so that these are placed in the same frame.
void WorldRenderer::CheckMaterials() {
    for (auto& [material, watch] : _materials) {
        if (material->color == watch.color && material->mainTexture.get() == watch.texture &&
            material->unlit == watch.unlit && material->windResponse == watch.windResponse)
            continue;
        watch.color = material->color;
        watch.texture = material->mainTexture.get();
        watch.unlit = material->unlit;
        watch.windResponse = material->windResponse;
        for (const std::uint32_t user : watch.users) MarkDirty(user);
    }
}

void WorldRenderer::TakeChanges() {
    // Place may mark nothing, so the list is stable while it runs.
    for (const std::uint32_t index : _dirty) {
        // An index can stand in the list twice, when a record was unlisted and its index given to
        // another renderer before the next frame. The first Place clears the flag and the second
        // entry is skipped.
        if (index < _records.size() && _records[index].dirty) Place(index);
    }
    _dirty.clear();
}

void WorldRenderer::Place(std::uint32_t index) {
    Record& record = _records[index];
    record.dirty = false;
    Engine::MeshRenderer& renderer = *record.renderer;
    // Read at every change taken in: the engine tells of a moved transform again only
    // after its world matrix was read.
    const auto& matrix = renderer.GetTransform().GetLocalToWorldMatrix().values;
    const auto& material = renderer.GetSharedMaterial();
    if (material != record.material) {
        // The assignment stands between the two calls on purpose: the first reads the old material
        // from the record and the second the new one.
        UnwatchMaterial(index);
        record.material = material;
        WatchMaterial(index);
    }
    const Engine::MeshFilter* filter = renderer.GetMeshFilter();
    if (!filter || !filter->GetSharedMesh()) {
        // With no mesh there is nothing to draw. The record itself stays, so a later change can
        // put the renderer back into a batch.
        RemoveFromBatch(record);
        return;
    }
    // The colour travels with the instance, so a red and a blue renderer can share a batch; only
    // whether alpha is below 1 belongs to the kind. A fade from 1 to 0.5 moves the renderer to
    // another batch, while one from 0.5 to 0.4 just rewrites its slot.
    const Engine::Color color = material ? material->color : Engine::Color::White();
    // A colour that is not fully opaque (a renderer fading in or out) blends with what
    // stands behind it, in a pass of its own after every opaque one.
    const Kind kind{
        filter->GetSharedMesh(), material ? material->mainTexture : nullptr, material && material->unlit,
        color.a < 1.0f,          renderer.GetGameObject().GetLayer(),        material ? material->windResponse : 0.0f};
    // A batch of -1 means the record is in none. A record that changes kind leaves its old batch
    // and takes a new slot at the end of the other. BatchFor may grow _batches and move its
    // elements, so references into it are taken only afterwards.
    if (record.batch < 0 || !(_batches[static_cast<std::size_t>(record.batch)].kind == kind)) {
        RemoveFromBatch(record);
        record.batch = BatchFor(kind);
        Batch& batch = _batches[static_cast<std::size_t>(record.batch)];
        record.slot = static_cast<std::uint32_t>(batch.owners.size());
        batch.owners.push_back(index);
        batch.instances.resize(batch.instances.size() + InstanceFloats);
    }
    Batch& batch = _batches[static_cast<std::size_t>(record.batch)];
    float* slot = batch.instances.data() + static_cast<std::size_t>(record.slot) * InstanceFloats;
    std::copy(matrix.begin(), matrix.end(), slot);
    slot[16] = color.r;
    slot[17] = color.g;
    slot[18] = color.b;
    slot[19] = color.a;
    // The dirty range is half open and empty when both ends are equal. Changes to slots 2 and 7
    // give 2 to 8, and Upload sends those six slots in one call, the unchanged ones between
    // included.
    if (batch.dirtyBegin == batch.dirtyEnd) {
        batch.dirtyBegin = record.slot;
        batch.dirtyEnd = record.slot + 1;
    } else {
        batch.dirtyBegin = std::min<std::size_t>(batch.dirtyBegin, record.slot);
        batch.dirtyEnd = std::max<std::size_t>(batch.dirtyEnd, record.slot + 1);
    }
    ++_instancesWritten;
}

// Taking slot 1 out of a batch of four copies slot 3 into slot 1, marks slot 1 dirty and shortens
// the lists to three. Taking out the last slot only shortens them.
void WorldRenderer::RemoveFromBatch(Record& record) {
    if (record.batch < 0) return;
    Batch& batch = _batches[static_cast<std::size_t>(record.batch)];
    record.batch = -1;
    // The last instance moves into the gap: one slot rewritten, whatever the batch's size.
    const std::size_t slot = record.slot;
    const std::size_t last = batch.owners.size() - 1;
    if (slot != last) {
        std::copy_n(batch.instances.begin() + static_cast<std::ptrdiff_t>(last * InstanceFloats), InstanceFloats,
                    batch.instances.begin() + static_cast<std::ptrdiff_t>(slot * InstanceFloats));
        batch.owners[slot] = batch.owners[last];
        // The moved instance's record has to learn its new slot, or its next change would be
        // written into the wrong place.
        _records[batch.owners[slot]].slot = static_cast<std::uint32_t>(slot);
        if (batch.dirtyBegin == batch.dirtyEnd) {
            batch.dirtyBegin = slot;
            batch.dirtyEnd = slot + 1;
        } else {
            batch.dirtyBegin = std::min(batch.dirtyBegin, slot);
            batch.dirtyEnd = std::max(batch.dirtyEnd, slot + 1);
        }
    }
    batch.owners.pop_back();
    batch.instances.resize(last * InstanceFloats);
    // Keeps the range inside the shortened list. With four instances and a range of 3 to 4,
    // removing slot 3 cuts it to 3 to 3, which the next line resets to empty.
    batch.dirtyEnd = std::min(batch.dirtyEnd, last);
    if (batch.dirtyBegin >= batch.dirtyEnd) batch.dirtyBegin = batch.dirtyEnd = 0;
    // A kind that draws nothing lets its mesh and texture go.
    if (batch.owners.empty()) FreeBatch(batch);
}

// Looks through the whole list for a matching batch before it falls back on the first unused one;
// stopping at the unused one could give a kind two batches. With batches A, unused, B, asking for
// B gives 2 and asking for C gives 1.
int WorldRenderer::BatchFor(const Kind& kind) {
    int free = -1;
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        if (_batches[i].used && _batches[i].kind == kind) return static_cast<int>(i);
        if (!_batches[i].used && free < 0) free = static_cast<int>(i);
    }
    if (free < 0) {
        free = static_cast<int>(_batches.size());
        _batches.emplace_back();
    }
    Batch& batch = _batches[static_cast<std::size_t>(free)];
    batch.kind = kind;
    batch.used = true;
    return free;
}

// The emptied batch stays in the list for BatchFor to use again. Erasing it would shift the
// batches behind it and break the indices that records hold.
void WorldRenderer::FreeBatch(Batch& batch) {
    if (batch.vao) glDeleteVertexArrays(1, &batch.vao);
    if (batch.buffer) glDeleteBuffers(1, &batch.buffer);
    batch = Batch{};
}

void WorldRenderer::Upload(Batch& batch, const GpuMesh& mesh) {
    const std::size_t count = batch.owners.size();
    if (!batch.buffer) glGenBuffers(1, &batch.buffer);
    // New storage has undefined contents, so the whole batch becomes dirty. Five instances reserve
    // room for ten, and the next reallocation comes with the eleventh, which reserves 22. The
    // buffer keeps its name, so a vertex array that refers to it stays valid.
    if (count > batch.gpuCapacity) {
        batch.gpuCapacity = count * GrowthFactor;
        glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.gpuCapacity * InstanceBytes), nullptr,
                     GL_DYNAMIC_DRAW);
        batch.dirtyBegin = 0;
        batch.dirtyEnd = count;
    }
    // A range of 2 to 5 is sent as 240 bytes at offset 160. Once it is cleared, a second call in
    // the same frame, as for a translucent batch, sends nothing.
    if (batch.dirtyBegin < batch.dirtyEnd) {
        glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(batch.dirtyBegin * InstanceBytes),
                        static_cast<GLsizeiptr>((batch.dirtyEnd - batch.dirtyBegin) * InstanceBytes),
                        batch.instances.data() + batch.dirtyBegin * InstanceFloats);
        batch.dirtyBegin = batch.dirtyEnd = 0;
    }
    // The vertex array depends on the mesh's buffers and the batch's buffer, not on the instances,
    // so moves and new instances leave it as it is.
    if (batch.vao && batch.vaoMesh == batch.kind.mesh.get()) return;
    if (!batch.vao) glGenVertexArrays(1, &batch.vao);
    batch.vaoMesh = batch.kind.mesh.get();
    glBindVertexArray(batch.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
    // A mat4 input takes four consecutive locations, one per column of four floats. The divisor of
    // 1 moves these inputs on once per instance instead of once per vertex, and the colour follows
    // at float 16.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(InstanceBytes),
                              reinterpret_cast<void*>(column * 4 * sizeof(float)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(InstanceBytes),
                          reinterpret_cast<void*>(16 * sizeof(float)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
}

// Clears the camera's rectangle, brings the batches up to date, then draws the opaque and
// translucent passes, the sprites and the outlines. The counters start again from zero here and
// describe this one call.
void WorldRenderer::Draw(Engine::Camera& camera) {
    _drawCalls = 0;
    _outlineDrawCalls = 0;
    _instancesWritten = 0;
    const Engine::Rect pixels = camera.GetPixelRect();
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
    // glClear ignores the viewport, so without the scissor it would wipe the areas of other
    // cameras too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
              static_cast<GLsizei>(pixels.height));
    const auto clear = camera.GetClearFlags();
    if (clear == Engine::CameraClearFlags::Skybox || clear == Engine::CameraClearFlags::SolidColor) {
        const Engine::Color background = camera.GetBackgroundColor();
        glClearColor(background.r, background.g, background.b, 1.0f);
        // Clearing depth obeys the depth mask, so writing is switched on first. Skybox is cleared
        // to the plain background colour like SolidColor, and flags other than these and Depth
        // clear nothing.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear == Engine::CameraClearFlags::Depth) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    // What changed since the last frame: the renderers the engine told of, and those of
    // materials changed in place. A still world does no work here.
    Observe();
    CheckMaterials();
    TakeChanges();

    const int mask = camera.GetCullingMask();
    // The layer is part of the kind, so one test accepts or rejects a whole batch: layer 3 is
    // drawn when bit 3, value 8, is set in the mask.
    const auto drawn = [mask](const Batch& batch) {
        return batch.used && !batch.owners.empty() && (mask & (1 << batch.kind.layer));
    };
    const bool running = Engine::Engine::TryCurrent() != nullptr;
    if (running) PrepareSkinned(mask);
    const bool skinnedOrSprites = running && (!_skinned.empty() || !Engine::SpriteRenderer::AllEnabled().empty());
    if (!skinnedOrSprites && std::none_of(_batches.begin(), _batches.end(), drawn)) return;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // glUniform calls write to the program in use, so this comes before all of them.
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("uView"), 1, GL_FALSE, camera.GetWorldToCameraMatrix().values.data());
    glUniformMatrix4fv(_program.Uniform("uProjection"), 1, GL_FALSE, camera.GetProjectionMatrix().values.data());
    const Engine::Light* light = Engine::Light::MainDirectional();
    // Without a directional light the light colour is black, so the fallback direction has no
    // effect and ambient light alone remains.
    const Engine::Vector3 direction = light ? light->GetTransform().GetForward() : Engine::Vector3::Down();
    const Engine::Color lightColor = light ? light->GetColor() * light->GetIntensity() : Engine::Color::Black();
    const Engine::Color ambient = Engine::RenderSettings::GetAmbientLight();
    glUniform3f(_program.Uniform("uLightDirection"), direction.x, direction.y, direction.z);
    glUniform3f(_program.Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(_program.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    const bool fog = Engine::RenderSettings::GetFog();
    const Engine::Color fogColor = Engine::RenderSettings::GetFogColor();
    // The enum's number goes straight to the shader, so its values must agree with the modes
    // tested there. Mode 0 means no fog.
    glUniform1i(_program.Uniform("uFogMode"), fog ? static_cast<int>(Engine::RenderSettings::GetFogMode()) : 0);
    glUniform3f(_program.Uniform("uFogColor"), fogColor.r, fogColor.g, fogColor.b);
    glUniform3f(_program.Uniform("uFogParameters"), Engine::RenderSettings::GetFogDensity(),
                Engine::RenderSettings::GetFogStartDistance(), Engine::RenderSettings::GetFogEndDistance());
    glUniform1i(_program.Uniform("uTexture"), 0);
    _globals.Apply(_program);
    // The sampler reads unit 0, so that unit must be active for the glBindTexture calls below to
    // reach it.
    glActiveTexture(GL_TEXTURE0);

    // Three passes: the opaque surfaces; the depth of the translucent ones, drawing no
    // colour; then their colour where each is the nearest, blended over what is behind.
    // So a translucent object fades as a whole: only its front faces blend, never its
    // back faces or its insides, and one translucent object hides another behind it.
    enum class Pass { Opaque, TranslucentDepth, TranslucentColour };
    for (const Pass pass : {Pass::Opaque, Pass::TranslucentDepth, Pass::TranslucentColour}) {
        if (pass == Pass::TranslucentDepth) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        } else if (pass == Pass::TranslucentColour) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // The depth pass has already stored the nearest translucent surface. LEQUAL lets that
            // surface match its own depth and be coloured, where LESS would reject it, and with
            // the mask off the stored depth stays as it is.
            glDepthMask(GL_FALSE);
            glDepthFunc(GL_LEQUAL);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        const bool translucent = pass != Pass::Opaque;
        for (Batch& batch : _batches) {
            if (!drawn(batch) || batch.kind.translucent != translucent) continue;
            GpuMesh* gpu = MeshFor(batch.kind.mesh);
            if (!gpu || gpu->indexCount == 0) continue;
            Upload(batch, *gpu);
            glBindVertexArray(batch.vao);
            // White leaves the product in the fragment shader equal to the instance colour when
            // there is no texture.
            GLuint texture = _textures.White();
            if (const auto& t = batch.kind.texture) {
                texture = _textures.Get(t, t->GetWidth(), t->GetHeight(), t->GetPixels(), false);
            }
            glBindTexture(GL_TEXTURE_2D, texture);
            glUniform1i(_program.Uniform("uUnlit"), batch.kind.unlit ? 1 : 0);
            glUniform1f(_program.Uniform("uWindResponse"), batch.kind.windResponse);
            glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.owners.size()));
            ++_drawCalls;
        }
        if (running) DrawSkinned(mask, translucent);
    }
    // Puts depth writing, the depth test and blending back as the opaque pass had them, before
    // sprites and outlines set what they need.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    if (running) DrawSprites(camera, mask);
    glBindVertexArray(0);

    // Most frames have no outline: then the list is empty and nothing more is done.
    if (Engine::Engine::TryCurrent() && !Engine::Outline::AllEnabled().empty()) DrawOutlines(camera, pixels);
}

// Gathers, for each enabled outline, the drawn meshes below it and hands them to _outlines. It
// relies on the batches and mesh buffers that Draw has just prepared and creates none itself.
void WorldRenderer::DrawOutlines(Engine::Camera& camera, const Engine::Rect& pixels) {
    const int mask = camera.GetCullingMask();
    bool begun = false;
    for (const Engine::Outline* outline : Engine::Outline::AllEnabled()) {
        // The outlined meshes are those this pass just drew: the records of the outline's
        // listed renderers, with the mesh and the matrix their batch holds.
        _outlined.clear();
        for (Engine::MeshRenderer* renderer : outline->GetComponentsInChildren<Engine::MeshRenderer>()) {
            const auto found = _recordOf.find(renderer);
            if (found == _recordOf.end()) continue;
            const Record& record = _records[found->second];
            if (record.batch < 0) continue;
            const Batch& batch = _batches[static_cast<std::size_t>(record.batch)];
            if (!batch.used || !(mask & (1 << batch.kind.layer))) continue;
            // Looks in the cache directly instead of calling MeshFor, so a mesh without buffers is
            // passed over, not uploaded here.
            const auto gpu = _meshes.find(batch.kind.mesh.get());
            if (gpu == _meshes.end() || gpu->second.indexCount == 0) continue;
            // These pointers lead into the batch's instance data. They hold only until a record is
            // placed or removed, so the list is used at once and rebuilt for each outline.
            _outlined.push_back({gpu->second.vertices, gpu->second.indices, gpu->second.indexCount,
                                 batch.kind.windResponse,
                                 batch.instances.data() + static_cast<std::size_t>(record.slot) * InstanceFloats});
        }
        if (_outlined.empty()) continue;
        // Begin waits for the first outline that has something to draw, and the later ones share
        // it. If Begin refuses, no outline is drawn in this call and End is not called.
        if (!begun) {
            if (!_outlines.Begin(camera, static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                 static_cast<int>(pixels.width), static_cast<int>(pixels.height)))
                return;
            begun = true;
        }
        _outlines.Draw(*outline, _outlined);
    }
    if (!begun) return;
    _outlines.End();
    _outlineDrawCalls = _outlines.DrawCalls();
}

// Releases the buffers of meshes that no longer exist. MeshFor notices such an entry only when a
// new mesh has the same address, so the others would stay in GPU memory without this.
void WorldRenderer::Sweep() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired()) {
            Release(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform::Render
