#pragma once

#include "Platform/Camera/CameraBrain.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/world/api/Cameras/ICameraTransitionHandler.h"

namespace Game::World {

// Answers from the scene's camera brain: transitioning while the brain blends between two
// virtual cameras. The brain lives in the world scene, which may load after this handler is
// made, so it is resolved from the scope when first needed; until then nothing blends.
class CameraTransitionHandler final : public ICameraTransitionHandler {
public:
    explicit CameraTransitionHandler(Platform::Di::IObjectResolver& resolver) : _resolver(&resolver) {}
    explicit CameraTransitionHandler(Platform::Camera::CameraBrain* brain) : _brain(brain) {}

    bool IsTransitioning() const override;

private:
    Platform::Camera::CameraBrain* Brain() const;

    Platform::Di::IObjectResolver* _resolver = nullptr;
    mutable Platform::Engine::ObjectHandle<Platform::Camera::CameraBrain> _brain;
};

}  // namespace Game::World
