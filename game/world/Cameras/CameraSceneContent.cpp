/*
 * Assembles the camera object and its updater object in an order that their lookups of one another
 * depend on.
 */
#include "game/world/Cameras/CameraSceneContent.h"

#include "Platform/Camera/CameraBrain.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "game/world/Cameras/CameraController.h"
#include "game/world/Cameras/CameraControllerHandler.h"
#include "game/world/Cameras/CameraPlayerSpawnHandler.h"
#include "game/world/Cameras/CameraViewTypes.h"
#include "game/world/Cameras/CameraViewsSwitcher.h"
#include "game/world/Cameras/CustomCameraUpdater.h"

namespace Game::World {

std::vector<Platform::Engine::GameObject*> CameraSceneContent::Build(Platform::Engine::GameObject& cameraObject) {
    // Must precede the view: AddViewType wakes RigDrivenCamera at once, and its Awake looks for
    // the brain on this object.
    cameraObject.AddComponent<Platform::Camera::CameraBrain>();
    auto* controller = cameraObject.AddComponent<CameraController>();
    // Before the views, so that a view finds it when the controller takes it.
    cameraObject.AddComponent<CustomCameraControllerHandler>();
    controller->AddViewType<RigDrivenCamera>();
    cameraObject.AddComponent<CameraPlayerSpawnHandler>();

    auto& updater = cameraObject.GetScene()->CreateGameObject(CameraUpdaterObjectName);
    updater.AddComponent<CustomCameraUpdater>();
    // Assigned before the switcher's OnConstruct, which logs an error if it has no controller with
    // a rig-driven view.
    updater.AddComponent<CameraViewsSwitcher>()->cameraController = controller;
    return {&cameraObject, &updater};
}

}  // namespace Game::World
