#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/BaseRaycaster.h"
#include "Platform/Ui/EngineCanvasCamera.h"

namespace Game::Input {

// A raycaster of the UI event system that reports one fixed object as hit under every
// pointer position, at a fixed distance, so that the object hears the pointer's events
// (enter, exit, drag, scroll, click) wherever the pointer is, unless the event system
// ranks another hit first. Without a target it reports nothing.
//
// The program has one display: every pointer is on display 0, which the raycaster serves.
class SceneObjectRaycaster final : public Platform::Ui::BaseRaycaster {
public:
    float distance = 0.0f;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> targetSceneObject;
    Platform::Engine::ObjectHandle<Platform::Engine::Camera> raycastEventCamera;

    void Raycast(const Platform::Ui::PointerEventData& eventData,
                 std::vector<Platform::Ui::RaycastResult>& results) override;
    // The event camera, null without one.
    Platform::Ui::ICanvasCamera* GetEventCamera() const override;

private:
    mutable std::unique_ptr<Platform::Ui::EngineCanvasCamera> _eventCamera;
    mutable const Platform::Engine::Camera* _eventCameraOf = nullptr;
};

}  // namespace Game::Input
