#pragma once

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace Platform::Render {

class GlProgram;

// The uniforms of one program that read the engine's global shader properties, looked up
// once per property (a program that does not declare it, or declares it of another type,
// is never asked again).
class ShaderGlobalUniforms {
public:
    // Sets every global shader property the program reads; the program is in use.
    void Apply(const GlProgram& program);
    // Forgets what was looked up: the ids of a new engine's properties name other names.
    void Clear() { _uniforms.clear(); }

private:
    struct Uniform {
        bool looked = false;
        GLint location = -1;
        GLenum type = 0;
    };

    static Uniform LookUp(const GlProgram& program, const std::string& name);

    // By property id; location -1: the program does not read it.
    std::vector<Uniform> _uniforms;
};

}  // namespace Platform::Render
