#include "game/world/Cameras/CameraTransitionHandler.h"

namespace Game::World {

CameraTransitionHandler::CameraTransitionHandler(Platform::Di::IObjectResolver& resolver)
    : _brain(resolver.Resolve<Platform::Camera::CameraBrain>().get()) {}

}  // namespace Game::World
