#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "game/tower/api/Fwd.h"

namespace Game::Hud {

// Keeps its object turned as the world camera is, right after the cameras moved each
// frame. The camera is held by a handle: once it is gone the object stays as it is until
// the world has a camera again (one made after the object was injected counts too).
class HorizontalBillboard : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void SetCameraTransform(Platform::Engine::Transform* camera) { _camera = camera; }
    void Face();

protected:
    void OnEnable() override;
    void OnDisable() override { _postUpdate.Disconnect(); }

private:
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _camera;
    std::shared_ptr<Game::Tower::IWorldCamera> _worldCamera;
    Platform::Engine::EventConnection _postUpdate;
};

}  // namespace Game::Hud
