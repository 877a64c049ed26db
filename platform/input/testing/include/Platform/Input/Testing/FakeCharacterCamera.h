/*
 * Serves tests as a camera whose character is set by hand: Attach stores the pointer, without
 * owning it, and announces it to the connected handlers.
 */
#pragma once

#include <functional>
#include <utility>

#include "Platform/Character/CharacterEvent.h"
#include "Platform/Engine/Component.h"
#include "Platform/Input/ICharacterCamera.h"

namespace Platform::Input::Testing {

// A camera component that follows the character a test attaches.
class FakeCharacterCamera final : public Engine::Component, public ICharacterCamera {
public:
    Engine::GameObject* AttachedCharacter() const override { return character; }
    Engine::EventConnection OnAttachCharacter(std::function<void(Engine::GameObject*)> handler) override {
        return attached.Connect(std::move(handler));
    }
    void Attach(Engine::GameObject* next) {
        // Stored before the event is raised, so a handler that calls AttachedCharacter gets the
        // new one.
        character = next;
        attached.Raise(next);
    }

    Engine::GameObject* character = nullptr;
    Character::CharacterEvent<Engine::GameObject*> attached;
};

}  // namespace Platform::Input::Testing
