#pragma once

#include <epoxy/gl.h>

#include <string>

namespace Platform::Render {

// One linked vertex + fragment shader program; a compile or link failure throws
// std::runtime_error with the driver's log (a programmer's mistake in the sources).
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    GLuint _program = 0;
};

}  // namespace Platform::Render
