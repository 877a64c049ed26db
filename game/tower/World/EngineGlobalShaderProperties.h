#pragma once

#include <string_view>

#include "game/tower/api/IGlobalShaderProperties.h"

namespace Game::Tower {

// The renderer's global shader properties behind the wind.
class EngineGlobalShaderProperties final : public IGlobalShaderProperties {
public:
    int PropertyToID(std::string_view name) override;
    void SetGlobalVector(int id, Platform::Engine::Vector3 xyz, float w) override;
    void SetGlobalFloat(int id, float value) override;
};

}  // namespace Game::Tower
