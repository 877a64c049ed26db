#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "Platform/Engine/Fwd.h"
#include "game/character/api/Fwd.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/world/api/ShortClassName.h"

namespace Game::Character {

// An ability of a character started (Used true) or stopped (Used false).
class AbilityUsedEventArgs {
public:
    AbilityUsedEventArgs(Platform::Engine::GameObject* owner, Game::Character::CharacterAbility* ability, bool used)
        : _owner(owner), _ability(ability), _used(used) {}

    Platform::Engine::GameObject* Owner() const { return _owner; }
    Game::Character::CharacterAbility* Ability() const { return _ability; }
    bool Used() const { return _used; }

    // The class name of the ability object's actual class, without namespaces; empty for
    // no ability. The header names the controller's ability type without its definition, so
    // this is instantiated where the caller includes it (the default argument keeps the call
    // plain: AbilityName()).
    template <typename TAbility = Game::Character::CharacterAbility>
    std::string AbilityName() const {
        const TAbility* ability = _ability;
        if (ability == nullptr) return std::string();
        return World::ShortClassName(typeid(*ability));
    }

private:
    Platform::Engine::GameObject* _owner;
    Game::Character::CharacterAbility* _ability;
    bool _used;
};

// An ability could not start because the named attribute is too low.
class AbilityStartAttributeBlockedEventArgs {
public:
    AbilityStartAttributeBlockedEventArgs(Platform::Engine::GameObject* owner,
                                          Game::Character::CharacterAbility* ability, std::string attributeName)
        : _owner(owner), _ability(ability), _attributeName(std::move(attributeName)) {}

    Platform::Engine::GameObject* Owner() const { return _owner; }
    Game::Character::CharacterAbility* Ability() const { return _ability; }
    const std::string& AttributeName() const { return _attributeName; }

private:
    Platform::Engine::GameObject* _owner;
    Game::Character::CharacterAbility* _ability;
    std::string _attributeName;
};

// An attribute of a character changed; the listener reads its name and current value
// from the attribute itself.
class AttributeChangeEventArgs {
public:
    AttributeChangeEventArgs(Platform::Engine::GameObject* owner, Game::Character::CharacterAttribute* attribute,
                             float nonClampedChangeAmount, CharacterAttributeModifyFlags flags)
        : _owner(owner), _attribute(attribute), _flags(flags), _nonClampedChangedAmount(nonClampedChangeAmount) {}

    Platform::Engine::GameObject* Owner() const { return _owner; }
    Game::Character::CharacterAttribute* Attribute() const { return _attribute; }
    CharacterAttributeModifyFlags Flags() const { return _flags; }
    // The change requested before it was clamped to the attribute's range.
    float NonClampedChangedAmount() const { return _nonClampedChangedAmount; }

private:
    Platform::Engine::GameObject* _owner;
    Game::Character::CharacterAttribute* _attribute;
    CharacterAttributeModifyFlags _flags;
    float _nonClampedChangedAmount;
};

// Asks for a question whose reward refills the named attribute; the trigger name tells
// who asked.
class RequestCharacterAttributeRefillEventArgs {
public:
    RequestCharacterAttributeRefillEventArgs(std::string attributeName, std::string triggerInternalName)
        : _attributeName(std::move(attributeName)), _triggerInternalName(std::move(triggerInternalName)) {}

    const std::string& AttributeName() const { return _attributeName; }
    const std::string& TriggerInternalName() const { return _triggerInternalName; }

private:
    std::string _attributeName;
    std::string _triggerInternalName;
};

}  // namespace Game::Character
