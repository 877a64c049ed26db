#pragma once

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Input/InputProxy.h"

namespace Game::Input {

// The local character's input: it forwards the character's input questions to the
// scene's roaming input source (the input source on the player-input component's object)
// once the container injects it; nothing links it at start. Destroyed, it unlinks.
// The character's template adds it beside the character's player input.
class CustomPlayerInputProxy final : public Platform::Input::InputProxy, public Platform::Di::IInjectable {
public:
    void Construct(Platform::Di::IObjectResolver& resolver) override;

protected:
    void Initialize() override {}
};

}  // namespace Game::Input
