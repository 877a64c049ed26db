#pragma once

#include "Platform/Engine/Component.h"
#include "game/world/api/Cameras/ICharacterCameraController.h"

namespace Game::World::Testing {

// A camera controller on an object that is initialised while the test says so.
class FakeCharacterCameraController final : public Platform::Engine::Component,
                                            public Game::World::ICharacterCameraController {
public:
    bool initialized = true;
    bool IsInitialized() const override { return initialized; }
};

}  // namespace Game::World::Testing
