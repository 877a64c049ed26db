#pragma once

#include <epoxy/gl.h>

#include <span>
#include <vector>

#include "GlProgram.h"
#include "Platform/Engine/Fwd.h"
#include "ShaderGlobalUniforms.h"

namespace Platform::Render {

// Draws outlines over a camera's finished world, one outline at a time, with the stencil
// of the drawable (the world pass leaves it unused):
//   the shape's mask (bit 1) wherever its meshes cover the screen, whatever stands in
//   front; for the fills, the part of it that can be seen (bit 2, tested against the
//   world's depth); the fill where the shape is hidden (bit 1 without bit 2); then the
//   line: the meshes drawn again shifted a width's distance round a circle in screen
//   space, outside the mask, each copy tested against the world's depth as the mode says
//   (none, in front of it, behind it), so the line lies at the depth of the edge it
//   grew from. A drawn pixel takes bit 3 (or bit 2 in the fill) so that overlapping
//   copies blend a translucent colour once.
// Screen-space copies keep the line whole round the hard corners of flat-shaded meshes,
// where meshes pushed out along their normals come apart.
class OutlinePass {
public:
    // One mesh instance to outline: its buffers as the world drew them and its world
    // matrix (16 floats, columns).
    struct Shape {
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        float windResponse = 0.0f;
        const float* model = nullptr;
    };

    OutlinePass();
    ~OutlinePass();
    OutlinePass(const OutlinePass&) = delete;
    OutlinePass& operator=(const OutlinePass&) = delete;

    // The camera's matrices and its viewport (drawable pixels from the lower left), which
    // is the current GL viewport. False, with one error logged for the pass's life, when
    // the drawable has no stencil: then nothing is drawn (and End is not needed).
    bool Begin(const Engine::Camera& camera, int x, int y, int width, int height);
    // One outline round the shapes, over what is drawn.
    void Draw(const Engine::Outline& outline, std::span<const Shape> shapes);
    // Leaves the GL state as the world pass expects it.
    void End();
    // Draw calls since Begin.
    int DrawCalls() const { return _drawCalls; }
    // The engine changed: its global property ids name other names.
    void Forget() { _globals.Clear(); }

private:
    struct Group {
        std::size_t first = 0;  // the group's first instance in _models
        std::size_t count = 0;
        const Shape* shape = nullptr;
    };

    // Every group's instances where they stand (rings 0), or shifted round `rings`
    // circles of `directions` copies each.
    void DrawShapes(int rings, int directions);
    void GroupByMesh(std::span<const Shape> shapes);

    GlProgram _program;
    ShaderGlobalUniforms _globals;
    GLuint _vao = 0;
    GLuint _buffer = 0;
    std::size_t _capacity = 0;  // matrices the buffer holds
    std::vector<float> _models;
    std::vector<Shape> _sorted;
    std::vector<Group> _groups;
    int _x = 0;
    int _y = 0;
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;
    int _stencilBits = -1;  // of the drawable, asked once
    GLint _uWidth = -1;
    GLint _uRings = -1;
    GLint _uDirections = -1;
    GLint _uColor = -1;
    GLint _uWindResponse = -1;
};

}  // namespace Platform::Render
