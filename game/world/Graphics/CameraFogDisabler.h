#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"

namespace Game::World {

// Lets the camera on its object draw without fog: fog goes off just before that camera
// draws and back to what it was just after. Other cameras are not touched.
class CameraFogDisabler final : public Platform::Engine::Component {
protected:
    void OnEnable() override;
    void Start() override;
    // A drawing cut short by the disable (its post-render never comes to this component)
    // still gets its fog back.
    void OnDisable() override;

private:
    bool IsOwnCamera(const Platform::Engine::Camera& camera) const;
    void BeforeRender(Platform::Engine::Camera& camera);
    void AfterRender(Platform::Engine::Camera& camera);
    void Restore();

    // The fog state to restore.
    bool _isFogEnabled = false;
    bool _fogHeldOff = false;
    Platform::Engine::EventConnection _preRender;
    Platform::Engine::EventConnection _postRender;
};

}  // namespace Game::World
