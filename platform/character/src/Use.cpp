/*
 * Uses the item active in one slot when the "Fire" button goes down, then stops at the next
 * update, so one start gives one use. The action is looked up afresh at the check and again at the
 * start.
 */
#include "Platform/Character/Use.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Character {

Use::Use() {
    StartType = AbilityStartType::ButtonDown;
    InputName = "Fire";
}

UsableAction* Use::GetUsableAction() const {
    if (!HasLocomotion()) return nullptr;
    const auto* inventory = GetLocomotion().GetComponent<Inventory>();
    const CharacterItem* item = inventory ? inventory->GetActiveCharacterItem(SlotID) : nullptr;
    if (!item) return nullptr;
    // The first action that is a UsableAction is taken, so the order of an item's actions matters.
    for (const auto& action : item->GetAllItemActions()) {
        if (auto* usable = dynamic_cast<UsableAction*>(action.get())) return usable;
    }
    return nullptr;
}

bool Use::CanStartAbility() const { return Ability::CanStartAbility() && GetUsableAction() != nullptr; }

void Use::AbilityStarted() {
    if (UsableAction* action = GetUsableAction()) action->UseItem();
}

void Use::Update() { StopAbility(true); }

}  // namespace Platform::Character
