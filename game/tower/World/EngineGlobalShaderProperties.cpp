/*
 * Passes each call straight to the engine's static Shader functions and holds no state; xyz and w
 * are packed into one vector, so (1, 0, 0) with w 0 goes out as (1, 0, 0, 0).
 */
#include "game/tower/World/EngineGlobalShaderProperties.h"

#include "Platform/Engine/Shader.h"

namespace Game::Tower {

int EngineGlobalShaderProperties::PropertyToID(std::string_view name) {
    return Platform::Engine::Shader::PropertyToID(name);
}

void EngineGlobalShaderProperties::SetGlobalVector(int id, Platform::Engine::Vector3 xyz, float w) {
    Platform::Engine::Shader::SetGlobalVector(id, Platform::Engine::Vector4{xyz.x, xyz.y, xyz.z, w});
}

void EngineGlobalShaderProperties::SetGlobalFloat(int id, float value) {
    Platform::Engine::Shader::SetGlobalFloat(id, value);
}

}  // namespace Game::Tower
