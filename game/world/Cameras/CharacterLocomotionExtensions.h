#pragma once

#include "Platform/Character/CharacterLocomotion.h"

namespace Game::World {

// Lookups on a character's locomotion that tolerate a missing one.
class CharacterLocomotionExtensions {
public:
    // Null for a missing locomotion; else the first of its movement types, in list order,
    // that is a T, or null when none is.
    template <class T>
    static T* GetMovementTypeOfType(const Platform::Character::CharacterLocomotion* locomotion) {
        return locomotion ? locomotion->GetMovementTypeOfType<T>() : nullptr;
    }
};

}  // namespace Game::World
