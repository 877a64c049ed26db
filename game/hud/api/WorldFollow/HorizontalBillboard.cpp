/*
 * Copies the world camera's orientation onto the object after each camera update while enabled.
 * Construct looks the camera up early, and Face asks again whenever the handle is empty.
 */
#include "game/hud/api/WorldFollow/HorizontalBillboard.h"

#include "Platform/Engine/Camera.h"
#include "game/tower/api/IWorldCamera.h"

namespace Game::Hud {

void HorizontalBillboard::Construct(Platform::Di::IObjectResolver& resolver) {
    _worldCamera = resolver.TryResolve<Game::Tower::IWorldCamera>();
    if (_worldCamera) {
        if (Platform::Engine::Camera* camera = _worldCamera->Camera()) _camera = &camera->GetTransform();
    }
}

void HorizontalBillboard::OnEnable() {
    _postUpdate = Platform::Engine::Camera::OnPostUpdate([this] { Face(); });
}

void HorizontalBillboard::Face() {
    if (!_camera && _worldCamera) {
        if (Platform::Engine::Camera* found = _worldCamera->Camera()) _camera = &found->GetTransform();
    }
    const Platform::Engine::Transform* camera = _camera.Get();
    if (!camera) return;
    Platform::Engine::Transform& own = GetTransform();
    const Platform::Engine::Vector3 position = own.GetPosition();
    const Platform::Engine::Vector3 forward = camera->GetForward();
    // The aim point is the object's own position plus the camera's forward, so the object faces
    // parallel to the view, not towards the camera: from (5, 0, 0) with forward (0, 0, 1) it looks
    // at (5, 0, 1).
    own.LookAt({position.x + forward.x, position.y + forward.y, position.z + forward.z}, camera->GetUp());
}

}  // namespace Game::Hud
