#pragma once

#include "Platform/Camera/CameraBrain.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/world/api/Cameras/ICameraTransitionHandler.h"

namespace Game::World {

// Answers from the scene's camera brain, resolved from the scope once: transitioning while
// the brain blends between two virtual cameras.
class CameraTransitionHandler final : public ICameraTransitionHandler {
public:
    explicit CameraTransitionHandler(Platform::Di::IObjectResolver& resolver);
    explicit CameraTransitionHandler(Platform::Camera::CameraBrain* brain) : _brain(brain) {}

    bool IsTransitioning() const override { return _brain && _brain->IsBlending(); }

private:
    Platform::Camera::CameraBrain* _brain;
};

}  // namespace Game::World
