/*
 * Points the input proxy at the action input source that sits beside the injected player input.
 */
#include "game/input/api/Character/CustomPlayerInputProxy.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Input/ActionInputSource.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Log/Debug.h"

namespace Game::Input {

void CustomPlayerInputProxy::Construct(Platform::Di::IObjectResolver& resolver) {
    const auto playerInput = resolver.TryResolve<Platform::Input::PlayerInput>();
    auto* target = playerInput ? playerInput->GetComponent<Platform::Input::ActionInputSource>() : nullptr;
    if (!target) {
        Platform::Log::Debug::LogError("The character's input proxy found no input source on the player input", this);
        return;
    }
    // The target is set before Initialize runs; when no source is found neither step happens, and
    // only the error is logged.
    SetTarget(target);
    InputProxy::Initialize();
}

}  // namespace Game::Input
