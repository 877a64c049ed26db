#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "game/tower/api/IGlobalShaderProperties.h"

namespace Game::Tower {

// Sets the wind of every material each frame: its direction is this object's right
// vector ("TD_WindDirection", w = 0) and its strength windStrength ("TD_WindStrength").
class WindProcessor : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    // The default of the scenes that set none.
    static constexpr float DefaultWindStrength = 0.3f;
    // A right vector this short or shorter has no direction: the wind blows nowhere.
    static constexpr float MinimumDirectionLength = 0.00001f;

    float windStrength = DefaultWindStrength;

    void Construct(Platform::Di::IObjectResolver& resolver) override;

protected:
    void Update() override;

private:
    std::shared_ptr<IGlobalShaderProperties> _properties;
    int _windDirectionId = -1;
    int _windStrengthId = -1;
};

}  // namespace Game::Tower
