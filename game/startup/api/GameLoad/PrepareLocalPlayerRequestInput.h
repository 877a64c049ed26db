#pragma once

#include "Platform/Engine/Fwd.h"
#include "game/startup/api/GameLoad/BaseGameLoadProcessRequestHandlerInput.h"

namespace Base::Requests {

// Preparing the spawned local character (attributes, avatar); asked of every
// registered handler. The character belongs to the world; the request only points at it.
class PrepareLocalPlayerRequestInput final : public BaseGameLoadProcessRequestHandlerInput {
public:
    explicit PrepareLocalPlayerRequestInput(Platform::Engine::GameObject* character) : _character(character) {}

    Platform::Engine::GameObject* Character() const { return _character; }

private:
    Platform::Engine::GameObject* _character;
};

}  // namespace Base::Requests
