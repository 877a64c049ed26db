#pragma once

#include "Platform/Engine/Component.h"
#include "game/character/api/IAbilityStartCheck.h"

namespace Game::Character::Testing {

// The character's ability costs as a component on the character: they block while the
// test says so, and count each ask.
class FakeAbilityStartCheck final : public Platform::Engine::Component, public IAbilityStartCheck {
public:
    bool blocked = true;
    int asked = 0;

    bool CheckAndNotifyIfAttributeBlocked(CharacterAbility&) override {
        ++asked;
        return blocked;
    }
};

}  // namespace Game::Character::Testing
