/*
 * Passes the resolver on to the character's abilities, which are not components that this code
 * looks up but entries of the locomotion's two lists.
 */
#include "game/character/api/CharacterReferences.h"

#include "Platform/Character/CharacterLocomotion.h"

namespace Game::Character {

void CharacterReferences::Construct(Platform::Di::IObjectResolver& resolver) {
    auto* locomotion = GetComponent<Platform::Character::CharacterLocomotion>();
    if (!locomotion) return;
    for (const auto* list : {&locomotion->Abilities(), &locomotion->ItemAbilities()}) {
        for (const auto& ability : *list) {
            if (auto* injectable = dynamic_cast<Platform::Di::IInjectable*>(ability.get())) {
                injectable->Construct(resolver);
            }
            // Tested apart from the ability, as either may take injection alone; a null starter
            // casts to null and is skipped.
            if (auto* starter = dynamic_cast<Platform::Di::IInjectable*>(ability->GetStarter())) {
                starter->Construct(resolver);
            }
        }
    }
}

}  // namespace Game::Character
