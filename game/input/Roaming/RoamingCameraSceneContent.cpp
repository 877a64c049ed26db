#include "game/input/Roaming/RoamingCameraSceneContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/input/Roaming/RoamingModeCameraController.h"

namespace Game::Input {

Platform::Engine::GameObject& RoamingCameraSceneContent::Build(Platform::Engine::Scene& scene,
                                                               Platform::Engine::Vector3 position,
                                                               Platform::Engine::Quaternion rotation) {
    auto& object = scene.CreateGameObject(RoamingCameraObjectName);
    object.GetTransform().SetPositionAndRotation(position, rotation);
    auto* camera = object.AddComponent<Platform::Engine::VirtualCamera>();
    camera->SetPriority(RoamingCameraPriority);
    // The handlers turn the follow target; the camera turns with it and stands behind it.
    camera->SetFollowOffsetSpace(Platform::Engine::FollowOffsetSpace::Target);
    camera->SetAim(Platform::Engine::VirtualCameraAim::FollowTargetRotation);
    camera->SetCameraDistance(0.0f);
    // Off until the roaming play mode turns it on (it is the roaming mode's to switch), so
    // the tower view's camera is never taken from it.
    camera->SetEnabled(false);
    object.AddComponent<RoamingModeCameraController>();
    return object;
}

}  // namespace Game::Input
