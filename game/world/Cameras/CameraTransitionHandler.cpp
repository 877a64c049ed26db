/*
 * Finds the camera brain on demand and reports whether it is blending.
 */
#include "game/world/Cameras/CameraTransitionHandler.h"

#include "Platform/Di/IObjectResolver.h"

namespace Game::World {

bool CameraTransitionHandler::IsTransitioning() const {
    const auto* brain = Brain();
    return brain && brain->IsBlending();
}

Platform::Camera::CameraBrain* CameraTransitionHandler::Brain() const {
    // A live handle is reused; once it reads null, the resolver is asked again. Without a resolver
    // the answer stays null and IsTransitioning is false.
    if (auto* brain = _brain.Get()) return brain;
    if (!_resolver) return nullptr;
    try {
        _brain = _resolver->Resolve<Platform::Camera::CameraBrain>().get();
    } catch (const Platform::Di::ResolveException&) {
        // The world scene is not loaded yet.
        return nullptr;
    }
    return _brain.Get();
}

}  // namespace Game::World
