/*
 * Sends the engine's global shader properties to the uniforms of the program in use. Apply walks
 * the properties by id and sets each one the program declares as a float, vec3 or vec4. What
 * LookUp found is kept in _uniforms, so GL is asked about a name once until Clear.
 */
#include "ShaderGlobalUniforms.h"

#include "GlProgram.h"
#include "Platform/Engine/Shader.h"

namespace Platform::Render {

void ShaderGlobalUniforms::Apply(const GlProgram& program) {
    const auto& properties = Engine::Shader::GlobalProperties();
    for (std::size_t id = 0; id < properties.size(); ++id) {
        const Engine::Shader::GlobalProperty& property = properties[id];
        if (property.kind == Engine::Shader::PropertyKind::Unset) continue;
        if (id >= _uniforms.size()) _uniforms.resize(properties.size());
        Uniform& uniform = _uniforms[id];
        // LookUp marks its answer as looked up before it can fail, so a name the program lacks is
        // kept as location -1 and skipped from then on.
        if (!uniform.looked) uniform = LookUp(program, property.name);
        if (uniform.location < 0) continue;
        const Engine::Vector4 v = property.value;
        if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, v.x);
        else if (uniform.type == GL_FLOAT_VEC4) glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
        else if (uniform.type == GL_FLOAT_VEC3) glUniform3f(uniform.location, v.x, v.y, v.z);
    }
}

ShaderGlobalUniforms::Uniform ShaderGlobalUniforms::LookUp(const GlProgram& program, const std::string& name) {
    Uniform uniform;
    uniform.looked = true;
    uniform.location = program.Uniform(name.c_str());
    if (uniform.location < 0) return uniform;
    GLint current = 0;
    // The type is read from the program in use, not from the argument, so the caller must have
    // made them the same.
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    const GLchar* names[] = {name.c_str()};
    GLuint index = GL_INVALID_INDEX;
    glGetUniformIndices(static_cast<GLuint>(current), 1, names, &index);
    if (index == GL_INVALID_INDEX) {
        uniform.location = -1;
        return uniform;
    }
    GLint type = 0;
    glGetActiveUniformsiv(static_cast<GLuint>(current), 1, &index, GL_UNIFORM_TYPE, &type);
    uniform.type = static_cast<GLenum>(type);
    return uniform;
}

}  // namespace Platform::Render
