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
    float horizontal = 0.0f;
    float forward = 0.0f;
    GetPositionInput(horizontal, forward);
    locomotion->SetInputVector({horizontal, forward});
    CheckAbilityInput(locomotion->Abilities());
    CheckAbilityInput(locomotion->ItemAbilities());
}

void CharacterLocomotionHandler::GetPositionInput(float& horizontal, float& forward) {
    horizontal = 0.0f;
    forward = 0.0f;
    const CharacterLocomotion* locomotion = _locomotion.Get();
    if (!locomotion || !HasPlayerInput() || !locomotion->GetLookSource()) return;
    horizontal = _input.Get()->GetAxis(HorizontalInputName);
    forward = _input.Get()->GetAxis(ForwardInputName);
}

void CharacterLocomotionHandler::CheckAbilityInput(const std::vector<std::unique_ptr<Ability>>& list) {
    CharacterLocomotion* locomotion = _locomotion.Get();
    if (!locomotion || !HasPlayerInput() || !locomotion->GetLookSource()) return;
    const PlayerInput& input = *_input.Get();
    // A start or stop may change the lists' order of activity, never the lists themselves.
    std::vector<Ability*> abilities;
    abilities.reserve(list.size());
    for (const auto& ability : list) abilities.push_back(ability.get());
    for (Ability* ability : abilities) {
        if (ability->IsActive()) {
            if (ability->CanInputStopAbility(input)) locomotion->TryStopAbility(*ability);
        } else if (ability->CanInputStartAbility(input)) {
            TryStartAbility(*ability);
        }
    }
}

}  // namespace Platform::Character
