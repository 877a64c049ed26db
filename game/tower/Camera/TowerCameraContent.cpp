/*
 * Assembles one rig object at the own tower's foot with two children, a focus point and a virtual
 * camera that follows it, and three components on the rig itself. Only handles and start values
 * are wired here; motion comes later, when TowerController moves and turns the focus and rewrites
 * the camera's offset. The focus must exist before the camera, which takes its transform as follow
 * target.
 */
#include "game/tower/Camera/TowerCameraContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/tower/Camera/TowerController.h"
#include "game/tower/Camera/TowerEventsListener.h"
#include "game/tower/Input/TowerInputController.h"

namespace Game::Tower {

Platform::Engine::GameObject& TowerCameraContent::BuildTowerCameraRig(Platform::Engine::Scene& scene,
                                                                      Platform::Engine::Vector3 ownTowerPosition) {
    Platform::Engine::GameObject& rigObject = scene.CreateGameObject(RigObjectName);
    rigObject.GetTransform().SetPosition(ownTowerPosition);

    Platform::Engine::GameObject& focus = scene.CreateGameObject(FocusObjectName);
    focus.GetTransform().SetParent(&rigObject.GetTransform(), false);

    Platform::Engine::GameObject& cameraObject = scene.CreateGameObject(VirtualCameraObjectName);
    cameraObject.GetTransform().SetParent(&rigObject.GetTransform(), false);
    auto* camera = cameraObject.AddComponent<Platform::Engine::VirtualCamera>();
    camera->SetFollow(&focus.GetTransform());
    camera->SetFollowOffsetSpace(Platform::Engine::FollowOffsetSpace::Target);
    // In the focus's own space: 2 up and 12 behind, so the camera swings round as the focus turns.
    // TowerController later rewrites only the depth, so the height set here stays.
    camera->SetFollowOffset({0.0f, CameraHeight, InitialZoom});
    // The focus turns to face the own base when it is announced: the camera looks where
    // the focus faces, so the tower stays before it from any side.
    camera->SetAim(Platform::Engine::VirtualCameraAim::FollowTargetRotation);

    rigObject.AddComponent<TowerInputController>();
    auto* rig = rigObject.AddComponent<TowerController>();
    rig->moveTarget = &focus.GetTransform();
    rig->virtualCamera = camera;
    rig->initialZoom = InitialZoom;
    rigObject.AddComponent<TowerEventsListener>();
    return rigObject;
}

}  // namespace Game::Tower
