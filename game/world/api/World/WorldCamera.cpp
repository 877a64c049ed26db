/*
 * Answers from a cached handle, asking for the main camera again only when the handle gives null.
 */
#include "game/world/api/World/WorldCamera.h"

#include "Platform/Engine/Camera.h"

namespace Game::World {

Platform::Engine::Camera* WorldCamera::Camera() {
    if (Platform::Engine::Camera* cached = _camera.Get()) return cached;
    _camera = Platform::Engine::Camera::Main();
    return _camera.Get();
}

}  // namespace Game::World
