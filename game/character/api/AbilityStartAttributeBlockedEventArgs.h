/*
 * Carries a refused ability start to listeners: who tried, which ability, and which attribute
 * stopped it. The values are fixed at construction.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Engine/Fwd.h"
#include "game/character/api/Fwd.h"

namespace Game::World {

// An ability could not start because the named attribute is too low.
class AbilityStartAttributeBlockedEventArgs {
public:
    AbilityStartAttributeBlockedEventArgs(Platform::Engine::GameObject* owner, Game::World::CharacterAbility* ability,
                                          std::string attributeName)
        : _owner(owner), _ability(ability), _attributeName(std::move(attributeName)) {}

    Platform::Engine::GameObject* Owner() const { return _owner; }
    Game::World::CharacterAbility* Ability() const { return _ability; }
    const std::string& AttributeName() const { return _attributeName; }

private:
    // Neither this object nor the ability is owned, so a kept message must not be read through
    // after they are gone.
    Platform::Engine::GameObject* _owner;
    Game::World::CharacterAbility* _ability;
    std::string _attributeName;
};

}  // namespace Game::World
