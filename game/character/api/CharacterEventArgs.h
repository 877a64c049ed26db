#pragma once

#include <string>
#include <typeinfo>

#include "Platform/Engine/Fwd.h"
#include "game/character/api/Fwd.h"
#include "game/world/api/ShortClassName.h"

namespace Game::World {

// An ability of a character started (Used true) or stopped (Used false).
class AbilityUsedEventArgs {
public:
    AbilityUsedEventArgs(Platform::Engine::GameObject* owner, Game::World::CharacterAbility* ability, bool used)
        : _owner(owner), _ability(ability), _used(used) {}

    Platform::Engine::GameObject* Owner() const { return _owner; }
    Game::World::CharacterAbility* Ability() const { return _ability; }
    bool Used() const { return _used; }

    // The class name of the ability object's actual class, without namespaces; empty for
    // no ability. The ability type is defined above the core, so this is instantiated
    // where the caller sees it (the default argument keeps the call plain: AbilityName()).
    template <typename TAbility = Game::World::CharacterAbility>
    std::string AbilityName() const {
        const TAbility* ability = _ability;
        if (ability == nullptr) return std::string();
        return ShortClassName(typeid(*ability));
    }

private:
    Platform::Engine::GameObject* _owner;
    Game::World::CharacterAbility* _ability;
    bool _used;
};

}  // namespace Game::World
