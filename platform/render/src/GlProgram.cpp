/*
 * Builds a GL program from vertex and fragment source and owns it until destruction. The
 * constructor compiles both stages, links them and turns a failure at any stage into an exception
 * carrying the driver's log, deleting the GL objects made so far. A GL context must be current for
 * construction and destruction alike.
 */
#include "GlProgram.h"

#include <stdexcept>
#include <vector>

namespace Platform::Render {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminating zero. With no log the single zeroed char yields an empty
    // string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    if (program) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader object, so it is copied out before the delete.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader did not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A throwing constructor never reaches the destructor, so the vertex shader is released
        // here.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Attached shaders are only flagged here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(_program, true);
        glDeleteProgram(_program);
        throw std::runtime_error("shader program did not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(_program); }

}  // namespace Platform::Render
