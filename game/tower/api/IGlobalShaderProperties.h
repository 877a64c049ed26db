#pragma once

#include <string_view>

#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

// The renderer's global shader properties, as the wind sets them: an id per name, looked
// up once, and values that every material reads. The renderer stands behind it.
class IGlobalShaderProperties {
public:
    virtual ~IGlobalShaderProperties() = default;
    virtual int PropertyToID(std::string_view name) = 0;
    // The four components are (xyz, w).
    virtual void SetGlobalVector(int id, Platform::Engine::Vector3 xyz, float w) = 0;
    virtual void SetGlobalFloat(int id, float value) = 0;
};

}  // namespace Game::Tower
