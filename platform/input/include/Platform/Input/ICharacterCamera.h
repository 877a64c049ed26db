#pragma once

#include <functional>

#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Input {

// What a camera that follows a character tells the on-screen controls: the character it
// follows now, and each time it attaches one (null when it lets go). A component on the
// camera's object implements it.
class ICharacterCamera {
public:
    virtual ~ICharacterCamera() = default;

    virtual Engine::GameObject* AttachedCharacter() const = 0;
    [[nodiscard]] virtual Engine::EventConnection OnAttachCharacter(
        std::function<void(Engine::GameObject*)> handler) = 0;
};

}  // namespace Platform::Input
