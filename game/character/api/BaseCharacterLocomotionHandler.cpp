/*
 * Puts the cost check in front of the base class's ability start; a blocked ability never reaches
 * the base.
 */
#include "game/character/api/BaseCharacterLocomotionHandler.h"

namespace Game::Character {

void BaseCharacterLocomotionHandler::Construct(Platform::Di::IObjectResolver& resolver) {
    _resolver = &resolver;
    // Set before OnConstruct, so derived classes find the resolver ready.
    _costHandler = GetComponent<IAbilityStartCheck>();
    OnConstruct();
}

bool BaseCharacterLocomotionHandler::IsAbilityUseBlocked(Platform::Character::Ability& ability) {
    // Looked up again while empty, in case the check was added after Construct.
    if (!_costHandler) _costHandler = GetComponent<IAbilityStartCheck>();
    return _costHandler && _costHandler->CheckAndNotifyIfAttributeBlocked(ability);
}

bool BaseCharacterLocomotionHandler::TryStartAbility(Platform::Character::Ability& ability) {
    if (IsAbilityUseBlocked(ability)) return false;
    return CharacterLocomotionHandler::TryStartAbility(ability);
}

}  // namespace Game::Character
