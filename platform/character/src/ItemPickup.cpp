/*
 * Hands the items of a pickup to a character's inventory, at most once. Either other code calls
 * DoPickup, or the character's main collider enters the trigger and leads there. The _taken flag
 * guards both ways in.
 */
#include "Platform/Character/ItemPickup.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/Collider.h"

namespace Platform::Character {

bool ItemPickup::DoPickup(Engine::GameObject& character, int slot, bool immediate, bool forceEquip) {
    if (_taken) {
        Log::Debug::LogWarning("ItemPickup: taken already", this);
        return false;
    }
    auto* inventory = character.GetComponent<Inventory>();
    if (!inventory) {
        Log::Debug::LogError("ItemPickup: " + character.GetName() + " has no Inventory to take the items", this);
        return false;
    }
    // Set before the items are handed over, so a call that comes back in during the loop is
    // refused. A character without an inventory returns earlier and leaves the pickup available.
    _taken = true;
    for (const Entry& entry : Items) {
        // The ItemIdentifier constructor throws on a null definition, so such an entry is skipped
        // and the rest are still given.
        if (!entry.Definition) {
            Log::Debug::LogError("ItemPickup: an entry names no item definition", this);
            continue;
        }
        inventory->PickupItem(ItemIdentifier(entry.Definition), slot, entry.Amount, immediate, forceEquip);
    }
    GetGameObject().SetActive(false);
    return true;
}

void ItemPickup::OnTriggerEnter(Physics::Collider& other) {
    if (_taken) return;
    auto* locomotion = other.GetComponentInParent<CharacterLocomotion>();
    // Only the character's body takes items: a hand's or a weapon's collider does not.
    if (!locomotion || locomotion->MainCollider() != &other) return;
    DoPickup(locomotion->GetGameObject(), -1, true, false);
}

}  // namespace Platform::Character
