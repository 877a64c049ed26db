/*
 * Marks the shapes of one outline in the stencil buffer, then paints the hidden fill and the line
 * by testing against those marks. Begin sets up the program, the camera's uniforms and the shared
 * GL state; Draw may then run for several outlines, and End puts fixed state back. Draw sorts its
 * shapes into groups that share a mesh, uploads their matrices once and replays the same groups
 * for each stage through DrawShapes. The stages talk to each other through three stencil bits, so
 * their order matters.
 */
#include "OutlinePass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Outline.h"
#include "Platform/Log/Debug.h"

namespace Platform::Render {

namespace {

// The world's vertex transform, to the letter, so that the shape's own surface meets the
// depth the world pass left; a copy of the line is then shifted in clip space.
constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 TD_WindDirection;
uniform float TD_WindStrength;
uniform float uWindResponse;
// Drawable pixels to clip units (2 / viewport size), the line's width in pixels, and the
// copies: rings of directions each, none for the shape where it stands.
uniform vec2 uPixelToClip;
uniform float uWidth;
uniform int uRings;
uniform int uDirections;
invariant gl_Position;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    world.xyz += TD_WindDirection.xyz * (TD_WindStrength * uWindResponse * max(aPosition.y + 0.5, 0.0));
    vec4 view = uView * world;
    vec4 clip = uProjection * view;
    if (uRings > 0) {
        int copy = gl_InstanceID % (uRings * uDirections);
        int ring = copy / uDirections;
        // Each inner ring turns by half a step, so that its copies fill the outer ring's gaps.
        float angle = 6.28318531 * (float(copy % uDirections) + 0.5 * float(ring)) / float(uDirections);
        float radius = uWidth * float(uRings - ring) / float(uRings);
        clip.xy += vec2(cos(angle), sin(angle)) * radius * uPixelToClip * clip.w;
    }
    gl_Position = clip;
}
)";

constexpr const char* FragmentShader = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Each mark has a bit of its own, so a stage can write one through the stencil mask and leave the
// others standing. Together they need three stencil bits, which is the minimum Begin asks for.
constexpr GLuint ShapeBit = 1;
constexpr GLuint SeenBit = 2;
constexpr GLuint LineBit = 4;
constexpr std::size_t ModelFloats = 16;
constexpr std::size_t ModelBytes = ModelFloats * sizeof(float);
// Copies round one circle: a straight edge's line is then at least cos(pi / 16), 98 %,
// of the width wide in any direction.
constexpr int Directions = 16;
// One ring of copies fills the band behind an edge by itself; inner rings only keep the
// line whole round parts thinner than the width, so a ring every 4 pixels is enough, and
// a very wide line stops adding copies at 8 rings.
constexpr float PixelsPerRing = 4.0f;
constexpr int MostRings = 8;

// Looks at the mode alone; Draw also wants a width above zero before it draws a line.
bool DrawsLine(Engine::Outline::Mode mode) { return mode != Engine::Outline::Mode::SilhouetteOnly; }

// The modes not named here skip both the depth-tested mark and the fill, so they cost two stages
// fewer.
bool FillsHidden(Engine::Outline::Mode mode) {
    return mode == Engine::Outline::Mode::OutlineAndSilhouette || mode == Engine::Outline::Mode::SilhouetteOnly;
}

}  // namespace

// The locations come from _program, which is declared ahead of them in the class and so is built
// first. Those set for each outline or group are looked up once here; Begin finds the others by
// name.
OutlinePass::OutlinePass()
    : _program(VertexShader, FragmentShader),
      _uWidth(_program.Uniform("uWidth")),
      _uRings(_program.Uniform("uRings")),
      _uDirections(_program.Uniform("uDirections")),
      _uColor(_program.Uniform("uColor")),
      _uWindResponse(_program.Uniform("uWindResponse")) {}

// Deleting GL names needs the context that made them to be current. Both stay zero if no Begin
// ever succeeded.
OutlinePass::~OutlinePass() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_buffer) glDeleteBuffers(1, &_buffer);
}

bool OutlinePass::Begin(const Engine::Camera& camera, int x, int y, int width, int height) {
    // The size is asked on the first call and kept, which also limits the error to one message.
    // GL_STENCIL names an attachment of the default framebuffer, so that one must be bound for
    // drawing here.
    if (_stencilBits < 0) {
        GLint bits = 0;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                              &bits);
        _stencilBits = bits;
        if (bits < 3) Log::Debug::LogError("outlines not drawn: the drawable has no stencil buffer");
    }
    // Returns before any GL state is changed, which is why a failed Begin needs no End.
    if (_stencilBits < 3) return false;
    _x = x;
    _y = y;
    // At least one pixel each way, since both sizes are divisors for uPixelToClip below.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _drawCalls = 0;
    // glUniform calls write to the program in use, here and later in Draw and DrawShapes, so no
    // other program may be put in use before End.
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("uView"), 1, GL_FALSE, camera.GetWorldToCameraMatrix().values.data());
    glUniformMatrix4fv(_program.Uniform("uProjection"), 1, GL_FALSE, camera.GetProjectionMatrix().values.data());
    // Clip space spans 2 units across the viewport: at 800 pixels wide, one pixel is 0.0025. The
    // vertex shader multiplies by clip.w as well, so that the perspective division leaves the
    // shift in pixels.
    glUniform2f(_program.Uniform("uPixelToClip"), 2.0f / static_cast<float>(_width),
                2.0f / static_cast<float>(_height));
    _globals.Apply(_program);
    if (!_vao) glGenVertexArrays(1, &_vao);
    if (!_buffer) glGenBuffers(1, &_buffer);
    glEnable(GL_STENCIL_TEST);
    // Outlines test the world's depth but must not write it, or one outline would hide parts of
    // the next.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

// Sets fixed values, not the ones found at Begin, so a caller that wants other blend, depth or
// mask settings has to set them again afterwards.
void OutlinePass::End() {
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Sorting brings shapes with the same vertex buffer and wind response together, so that one
// instanced call can draw them. A group takes its index buffer and index count from its first
// shape, so shapes that share vertices must share those too.
void OutlinePass::GroupByMesh(std::span<const Shape> shapes) {
    _sorted.assign(shapes.begin(), shapes.end());
    std::sort(_sorted.begin(), _sorted.end(), [](const Shape& a, const Shape& b) {
        return std::tie(a.vertices, a.windResponse) < std::tie(b.vertices, b.windResponse);
    });
    _models.resize(_sorted.size() * ModelFloats);
    _groups.clear();
    for (std::size_t i = 0; i < _sorted.size(); ++i) {
        const Shape& shape = _sorted[i];
        std::copy_n(shape.model, ModelFloats, _models.begin() + static_cast<std::ptrdiff_t>(i * ModelFloats));
        if (_groups.empty() || _groups.back().shape->vertices != shape.vertices ||
            _groups.back().shape->windResponse != shape.windResponse) {
            // The pointer leads into _sorted, so it holds until the next call refills that vector.
            _groups.push_back({i, 0, &shape});
        }
        ++_groups.back().count;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    if (_sorted.size() > _capacity) {
        // Doubling leaves room for growth: 10 matrices reserve 20, or 1280 bytes, and later
        // outlines of up to 20 shapes reuse the storage.
        _capacity = _sorted.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * ModelBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_models.size() * sizeof(float)), _models.data());
}

// The copies are extra instances of the same draw, which the vertex shader tells apart by
// gl_InstanceID. With no rings there is one copy, left unshifted.
void OutlinePass::DrawShapes(int rings, int directions) {
    const int copies = rings > 0 ? rings * directions : 1;
    glUniform1i(_uRings, rings);
    glUniform1i(_uDirections, directions);
    glBindVertexArray(_vao);
    for (const auto& group : _groups) {
        const Shape& shape = *group.shape;
        // glVertexAttribPointer remembers the array buffer bound at the time, so the mesh's buffer
        // is bound for the position and _buffer only afterwards for the matrix columns.
        glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        // A mat4 attribute takes four locations, 3 to 6, one column each. For a group starting at
        // matrix 3, column 2 begins at byte 3 * 64 + 32 = 224.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(3 + column);
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(ModelBytes),
                                  reinterpret_cast<void*>(group.first * ModelBytes + column * 4 * sizeof(float)));
            // Each instance's matrix serves all of its copies.
            glVertexAttribDivisor(3 + column, static_cast<GLuint>(copies));
        }
        glUniform1f(_uWindResponse, shape.windResponse);
        // Five shapes with 48 copies make 240 instances: the shader takes the ID modulo 48 as the
        // copy, and the divisor moves to the next matrix after 48.
        glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(group.count) * copies);
        ++_drawCalls;
    }
}

void OutlinePass::Draw(const Engine::Outline& outline, std::span<const Shape> shapes) {
    if (shapes.empty()) return;
    const Engine::Outline::Mode mode = outline.OutlineMode;
    const bool line = DrawsLine(mode) && outline.OutlineWidth > 0.0f;
    const bool fill = FillsHidden(mode);
    // A line mode with a width of zero ends here, before anything is sorted or uploaded.
    if (!line && !fill) return;
    GroupByMesh(shapes);

    // Each outline starts from a clear stencil inside the camera's viewport.
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor box, so this keeps the clear off the rest
    // of the drawable.
    glScissor(_x, _y, _width, _height);
    // The clear also goes through the stencil mask, which the previous outline left at a single
    // bit; without this line old marks would survive.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, ShapeBit, 0xFF);
    glStencilMask(ShapeBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawShapes(0, 1);

    const Engine::Color color = outline.OutlineColor;
    glUniform4f(_uColor, color.r, color.g, color.b, color.a);
    if (fill) {
        // The shape's own surface lies at the depth it left: pulled a little nearer, it
        // passes there and nowhere something stands in front of it.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -1.0f);
        glStencilFunc(GL_ALWAYS, SeenBit, 0xFF);
        glStencilMask(SeenBit);
        DrawShapes(0, 1);
        glDisable(GL_POLYGON_OFFSET_FILL);

        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        // Passes where the shape was marked but not seen, value 1. The inversion, limited to
        // SeenBit by the mask still set, makes it 3, so a second triangle over the same pixel
        // fails.
        glStencilFunc(GL_EQUAL, ShapeBit, ShapeBit | SeenBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
        DrawShapes(0, 1);
    }
    if (line) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_BLEND);
        if (mode == Engine::Outline::Mode::OutlineVisible) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        } else if (mode == Engine::Outline::Mode::OutlineHidden) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_GREATER);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        // Passes only where neither the shape nor an earlier copy has drawn; SeenBit is ignored. A
        // copy that fails the depth test keeps the stencil, so a later copy may still colour that
        // pixel.
        glStencilFunc(GL_EQUAL, 0, ShapeBit | LineBit);
        glStencilMask(LineBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
        glUniform1f(_uWidth, outline.OutlineWidth);
        // A width of 3 gives 1 ring and 16 copies; 10 gives 3 rings and 48 copies, at radii 10,
        // 6.67 and 3.33; 40 would give 10 rings and is held at 8.
        const int rings = std::clamp(static_cast<int>(std::ceil(outline.OutlineWidth / PixelsPerRing)), 1, MostRings);
        DrawShapes(rings, Directions);
    }
}

}  // namespace Platform::Render
