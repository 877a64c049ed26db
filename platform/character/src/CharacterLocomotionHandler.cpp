#include "Platform/Character/CharacterLocomotionHandler.h"

#include <memory>
#include <vector>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/PlayerInput.h"

namespace Platform::Character {

void CharacterLocomotionHandler::Awake() { FindParts(); }

// The parts may be added after the handler (it goes first so that it reads the input before
// the locomotion moves), so a part still missing is looked for again.
void CharacterLocomotionHandler::FindParts() {
    if (!_input) _input = GetComponent<PlayerInput>();
    if (!_locomotion) _locomotion = GetComponent<CharacterLocomotion>();
}

bool CharacterLocomotionHandler::HasPlayerInput() const {
    const PlayerInput* input = _input.Get();
    return input && input->HasSource() && input->IsEnabled();
}

bool CharacterLocomotionHandler::TryStartAbility(Ability& ability) {
    FindParts();
    CharacterLocomotion* locomotion = _locomotion.Get();
    return locomotion && locomotion->TryStartAbility(ability);
}

void CharacterLocomotionHandler::Update() {
    FindParts();
    CharacterLocomotion* locomotion = _locomotion.Get();
    if (!locomotion) return;
    if (!HasPlayerInput() || !locomotion->GetLookSource()) {
        locomotion->SetInputVector({});
        return;
    }
    const PlayerInput& input = *_input.Get();
    locomotion->SetInputVector({input.GetAxis(HorizontalInputName), input.GetAxis(ForwardInputName)});
    for (const auto* list : {&locomotion->Abilities(), &locomotion->ItemAbilities()}) {
        std::vector<Ability*> abilities;
        for (const auto& ability : *list) abilities.push_back(ability.get());
        for (Ability* ability : abilities) {
            if (ability->IsActive()) {
                if (ability->CanInputStopAbility(input)) locomotion->TryStopAbility(*ability);
            } else if (ability->CanInputStartAbility(input)) {
                TryStartAbility(*ability);
            }
        }
    }
}

}  // namespace Platform::Character
