#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "Platform/Input/Fwd.h"

namespace Game::Input {

// The input floor of the first scene: the UI event system with its input module, and the
// player-input component that carries the project's action asset, its idle map current
// from the start, with the local character's input source beside it. They live as long
// as the scene, so every later scene's UI and the input manager find them. A program
// without a display (the server) has no pointer, keys or screen to take events from: it
// builds the player-input object alone, which the input manager resolves, and no event
// system.
class InputSceneContent final {
public:
    static constexpr const char* EventSystemObjectName = "EventSystem";
    static constexpr const char* PlayerInputObjectName = "PlayerInput";
    static constexpr const char* DefaultActionMap = "LoadingScreenInput";

    static void Build(Platform::Engine::Scene& scene, std::shared_ptr<Platform::Input::InputActionAsset> actions);
};

}  // namespace Game::Input
