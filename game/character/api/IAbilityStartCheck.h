#pragma once

#include "game/character/api/Fwd.h"

namespace Game::Character {

// What the character's ability costs say before an ability starts: blocked when an
// attribute is too low to pay for it (each short attribute is announced).
class IAbilityStartCheck {
public:
    virtual ~IAbilityStartCheck() = default;

    virtual bool CheckAndNotifyIfAttributeBlocked(CharacterAbility& ability) = 0;
};

}  // namespace Game::Character
