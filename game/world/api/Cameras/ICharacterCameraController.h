#pragma once

namespace Game::World {

// The camera controller on the world camera that follows the local character, as far as
// the walk out of the tower base waits for it.
class ICharacterCameraController {
public:
    virtual ~ICharacterCameraController() = default;

    // It has its character and is ready to place the camera.
    virtual bool IsInitialized() const = 0;
};

}  // namespace Game::World
