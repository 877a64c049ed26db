#pragma once

#include <string>
#include <utility>

#include "game/world/api/ForeignTypes.h"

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
    Platform::Engine::GameObject* _owner;
    Game::World::CharacterAbility* _ability;
    std::string _attributeName;
};

}  // namespace Game::World
