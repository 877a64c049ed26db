#pragma once

#include <string>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"

namespace Game::Questions {

// Plays the chest's two states from its animator: while the boolean parameter is set the
// lid swings open about its hinge, otherwise it swings shut; a hidden chest shuts at once,
// so that it shows closed when it is placed again.
class TreasureChestLid final : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> animator;
    // The hinge the lid turns on (about its x axis).
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> hinge;
    std::string openParameter = "IsOpen";
    // Degrees of the open lid, and how fast it swings.
    float openAngle = -110.0f;
    float degreesPerSecond = 360.0f;

    float Angle() const { return _angle; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    void Apply();

    float _angle = 0.0f;
};

}  // namespace Game::Questions
