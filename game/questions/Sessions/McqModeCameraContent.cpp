#include "game/questions/Sessions/McqModeCameraContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/questions/Sessions/MCQModeCamera.h"

namespace Game::Questions {

Platform::Engine::GameObject& McqModeCameraContent::Build(Platform::Engine::Scene& scene) {
    Platform::Engine::GameObject& object = scene.CreateGameObject(CameraObjectName);
    auto* camera = object.AddComponent<Platform::Engine::VirtualCamera>();
    // It stands its distance behind what it follows, looking the way that faces.
    camera->SetFollowOffsetSpace(Platform::Engine::FollowOffsetSpace::Target);
    camera->SetFollowOffset({0.0f, FollowHeight, 0.0f});
    camera->SetAim(Platform::Engine::VirtualCameraAim::FollowTargetRotation);
    camera->SetCameraDistance(MCQModeCamera::CharacterCameraDistance);

    Platform::Engine::GameObject& target = scene.CreateGameObject(TowerTargetObjectName);
    target.GetTransform().SetParent(&object.GetTransform(), false);

    auto* mode = object.AddComponent<MCQModeCamera>();
    mode->virtualCamera = camera;
    mode->towerTarget = &target.GetTransform();
    camera->SetPriority(mode->defaultPriority);
    // Off until a run opens (its injection switches it off as well).
    camera->SetEnabled(false);
    return object;
}

}  // namespace Game::Questions
