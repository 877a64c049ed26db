/*
 * Finds the hub through which character events are raised and heard: one global hub held by the
 * current engine, and one for each character, held by a handler component on its object.
 */
#include "Platform/Character/CharacterEvents.h"

#include <string>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

namespace {
// The engine's one hub of global events.
struct GlobalCharacterEvents {
    CharacterEventHub hub;
};
}  // namespace

void CharacterEventHub::LogMismatch(std::string_view name, const std::type_index& declared,
                                    const std::type_index& used) {
    // The type names come from std::type_index, whose spelling depends on the compiler, so they
    // serve for reading only.
    Log::Debug::LogError("Character event \"" + std::string(name) + "\" is declared with arguments " + declared.name() +
                         " and refused with " + used.name());
}

CharacterEventHub& CharacterEvents::Global() {
    return Engine::Engine::Current().Extension<GlobalCharacterEvents>().hub;
}

CharacterEventHub& CharacterEvents::Of(Engine::GameObject& character) {
    auto* handler = character.GetComponent<CharacterEventHandler>();
    // The handler is added on first request, so whoever asks first, listener or sender, both get
    // the same hub.
    if (!handler) handler = character.AddComponent<CharacterEventHandler>();
    return handler->Events();
}

}  // namespace Platform::Character
