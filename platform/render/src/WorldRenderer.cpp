#include "WorldRenderer.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Light.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "TextureCache.h"

namespace Platform::Render {

namespace {

constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv;
    vColor = aColor;
    vDistance = length(view.xyz);
    gl_Position = uProjection * view;
}
)";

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

constexpr GLsizei InstanceFloats = 20;

}  // namespace

WorldRenderer::WorldRenderer(TextureCache& textures) : _textures(textures), _program(VertexShader, FragmentShader) {
    glGenBuffers(1, &_instanceBuffer);
}

WorldRenderer::~WorldRenderer() {
    for (auto& [key, mesh] : _meshes) Release(mesh);
    glDeleteBuffers(1, &_instanceBuffer);
}

void WorldRenderer::Release(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
}

WorldRenderer::GpuMesh* WorldRenderer::MeshFor(const std::shared_ptr<const Engine::Mesh>& mesh) {
    auto found = _meshes.find(mesh.get());
    if (found != _meshes.end()) {
        if (!found->second.owner.expired()) return &found->second;
        Release(found->second);
        _meshes.erase(found);
    }
    if (const std::string problem = mesh->Validate(); !problem.empty()) {
        Log::Debug::LogError("not drawn: " + problem);
        _meshes[mesh.get()] = {mesh, 0, 0, 0, 0};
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
    GpuMesh gpu{mesh, 0, 0, 0, static_cast<GLsizei>(mesh->triangles.size())};
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(std::uint32_t)),
                 mesh->triangles.data(), GL_STATIC_DRAW);
    // The per-instance part reads the shared instance buffer, filled before each draw.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei instanceStride = InstanceFloats * sizeof(float);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              reinterpret_cast<void*>(column * 4 * sizeof(float)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(16 * sizeof(float)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
    _meshes[mesh.get()] = gpu;
    return &_meshes[mesh.get()];
}

void WorldRenderer::Draw(Engine::Camera& camera) {
    _drawCalls = 0;
    const Engine::Rect pixels = camera.GetPixelRect();
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
              static_cast<GLsizei>(pixels.height));
    const auto clear = camera.GetClearFlags();
    if (clear == Engine::CameraClearFlags::Skybox || clear == Engine::CameraClearFlags::SolidColor) {
        const Engine::Color background = camera.GetBackgroundColor();
        glClearColor(background.r, background.g, background.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear == Engine::CameraClearFlags::Depth) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    // Group this camera's renderers: a linear pass with a small list of batches (there
    // are few kinds of mesh and texture in a scene), each kept between frames so that
    // its instance vector keeps its capacity.
    for (Batch& batch : _batches) batch.instances.clear();
    const int mask = camera.GetCullingMask();
    for (Engine::MeshRenderer* renderer : Engine::MeshRenderer::AllEnabled()) {
        if (!(mask & (1 << renderer->GetGameObject().GetLayer()))) continue;
        const Engine::MeshFilter* filter = renderer->GetMeshFilter();
        if (!filter || !filter->GetSharedMesh()) continue;
        const auto& material = renderer->GetSharedMaterial();
        const Engine::Color color = material ? material->color : Engine::Color::White();
        const bool unlit = material && material->unlit;
        GLuint texture = _textures.White();
        if (material && material->mainTexture) {
            const auto& t = material->mainTexture;
            texture = _textures.Get(t, t->GetWidth(), t->GetHeight(), t->GetPixels(), false);
        }
        const auto& mesh = filter->GetSharedMesh();
        // A colour that is not fully opaque (a renderer fading in or out) blends with
        // what stands behind it, in a pass of its own after every opaque one.
        const bool translucent = color.a < 1.0f;
        auto batch = std::find_if(_batches.begin(), _batches.end(), [&](const Batch& b) {
            return b.mesh == mesh && b.texture == texture && b.unlit == unlit && b.translucent == translucent;
        });
        if (batch == _batches.end())
            batch = _batches.insert(_batches.end(), Batch{mesh, texture, unlit, translucent, {}});
        const auto& matrix = renderer->GetTransform().GetLocalToWorldMatrix().values;
        batch->instances.insert(batch->instances.end(), matrix.begin(), matrix.end());
        batch->instances.insert(batch->instances.end(), {color.r, color.g, color.b, color.a});
    }
    // Kinds that drew nothing this frame let their mesh go.
    std::erase_if(_batches, [](const Batch& b) { return b.instances.empty(); });
    if (_batches.empty()) return;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("uView"), 1, GL_FALSE, camera.GetWorldToCameraMatrix().values.data());
    glUniformMatrix4fv(_program.Uniform("uProjection"), 1, GL_FALSE, camera.GetProjectionMatrix().values.data());
    const Engine::Light* light = Engine::Light::MainDirectional();
    const Engine::Vector3 direction = light ? light->GetTransform().GetForward() : Engine::Vector3::Down();
    const Engine::Color lightColor = light ? light->GetColor() * light->GetIntensity() : Engine::Color::Black();
    const Engine::Color ambient = Engine::RenderSettings::GetAmbientLight();
    glUniform3f(_program.Uniform("uLightDirection"), direction.x, direction.y, direction.z);
    glUniform3f(_program.Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(_program.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    const bool fog = Engine::RenderSettings::GetFog();
    const Engine::Color fogColor = Engine::RenderSettings::GetFogColor();
    glUniform1i(_program.Uniform("uFogMode"), fog ? static_cast<int>(Engine::RenderSettings::GetFogMode()) : 0);
    glUniform3f(_program.Uniform("uFogColor"), fogColor.r, fogColor.g, fogColor.b);
    glUniform3f(_program.Uniform("uFogParameters"), Engine::RenderSettings::GetFogDensity(),
                Engine::RenderSettings::GetFogStartDistance(), Engine::RenderSettings::GetFogEndDistance());
    glUniform1i(_program.Uniform("uTexture"), 0);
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
            glDepthMask(GL_FALSE);
            glDepthFunc(GL_LEQUAL);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        const bool translucent = pass != Pass::Opaque;
        for (Batch& batch : _batches) {
            if (batch.translucent != translucent) continue;
            GpuMesh* gpu = MeshFor(batch.mesh);
            if (!gpu || gpu->indexCount == 0) continue;
            glBindVertexArray(gpu->vao);
            glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(float)),
                         batch.instances.data(), GL_STREAM_DRAW);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glUniform1i(_program.Uniform("uUnlit"), batch.unlit ? 1 : 0);
            glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.instances.size() / InstanceFloats));
            ++_drawCalls;
        }
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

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
