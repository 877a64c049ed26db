#pragma once

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/CharacterLocomotionHandler.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/character/api/IAbilityStartCheck.h"

namespace Game::Character {

// The player character's input handler: before any ability starts it asks the character's
// ability costs, and refuses a start they block. Without a cost check nothing is blocked.
class BaseCharacterLocomotionHandler : public Platform::Character::CharacterLocomotionHandler,
                                       public Platform::Di::IInjectable {
public:
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    bool TryStartAbility(Platform::Character::Ability& ability) override;
    bool IsAbilityUseBlocked(Platform::Character::Ability& ability);

protected:
    virtual void OnConstruct() = 0;
    Platform::Di::IObjectResolver* Resolver() const { return _resolver; }

private:
    Platform::Di::IObjectResolver* _resolver = nullptr;
    IAbilityStartCheck* _costHandler = nullptr;
};

}  // namespace Game::Character
