/*
 * Equips prepared sets of items and remembers which set is active in each group. EquipItemSet runs
 * its checks before it touches the inventory, so a refused set leaves the equipment as it was.
 * UnequipItemSet and GetActiveItemSetIndex work from the remembered index, where -1 means no set.
 * The list of indexes may be shorter than Groups until a set is equipped.
 */
#include "Platform/Character/ItemSetManager.h"

#include <string>

#include "Platform/Log/Debug.h"

namespace Platform::Character {

void ItemSetManager::Awake() { _inventory = GetComponent<Inventory>(); }

// Falls back to a fresh search when the handle from Awake is empty, which covers calls made before
// Awake and an inventory added later.
Inventory* ItemSetManager::FindInventory() const {
    if (Inventory* inventory = _inventory.Get()) return inventory;
    return GetComponent<Inventory>();
}

// Each rule must accept each slot. A group without rules therefore allows any set, while an
// unknown group allows none.
bool ItemSetManager::IsItemSetAllowed(int group, const ItemSet& set) const {
    if (group < 0 || group >= static_cast<int>(Groups.size())) return false;
    for (const auto& rule : Groups[static_cast<std::size_t>(group)].Rules) {
        if (!rule) continue;
        for (std::size_t slot = 0; slot < set.Slots.size(); ++slot) {
            const ItemDefinition* item = set.Slots[slot].get();
            const int slotId = static_cast<int>(slot);
            // An empty slot that the rule does not permit goes on to DoesItemMatchRule as a null
            // item, so rules must cope with null.
            if (!item && rule->CanSlotBeNull(slotId)) continue;
            if (!rule->DoesItemMatchRule(item, slotId)) return false;
        }
    }
    return true;
}

bool ItemSetManager::EquipItemSet(int group, int setIndex, bool immediate) {
    // Logs the reason along with both arguments and returns false, so each check below is a single
    // statement.
    const auto refuse = [this, group, setIndex](const std::string& why) {
        Log::Debug::LogError(
            "ItemSetManager.EquipItemSet(" + std::to_string(group) + ", " + std::to_string(setIndex) + "): " + why,
            this);
        return false;
    };
    Inventory* inventory = FindInventory();
    if (!inventory) return refuse("the character has no inventory");
    if (group < 0 || group >= static_cast<int>(Groups.size())) return refuse("no such group");
    const ItemSetGroup& sets = Groups[static_cast<std::size_t>(group)];
    if (setIndex < 0 || setIndex >= static_cast<int>(sets.Sets.size())) return refuse("no such set");
    const ItemSet& set = sets.Sets[static_cast<std::size_t>(setIndex)];
    if (!set.Enabled) return refuse("the set is disabled");
    if (!IsItemSetAllowed(group, set)) return refuse("the group's rules refuse the set");
    for (const auto& item : set.Slots) {
        // Checked for all slots before the first change, so a missing item cannot leave a set half
        // equipped.
        if (item && !inventory->HasItem(*item)) return refuse("the inventory does not hold " + item->Id);
    }
    if (static_cast<int>(set.Slots.size()) > inventory->SlotCount)
        return refuse("the set has more slots than the inventory");
    for (std::size_t slot = 0; slot < set.Slots.size(); ++slot) {
        const int slotId = static_cast<int>(slot);
        // Slots that are empty in the set are cleared too, which removes what an earlier set put
        // there. Slots past the end of the set are left alone: a set of two slots does not touch
        // slot 2.
        inventory->UnequipItem(slotId);
        if (set.Slots[slot]) inventory->EquipItem(*set.Slots[slot], slotId, immediate);
    }
    // Grows the list to match Groups on first need; the added groups start at -1.
    if (_active.size() < Groups.size()) _active.resize(Groups.size(), -1);
    _active[static_cast<std::size_t>(group)] = setIndex;
    return true;
}

void ItemSetManager::UnequipItemSet(int group) {
    const int active = GetActiveItemSetIndex(group);
    Inventory* inventory = FindInventory();
    // An index of 0 or more has passed the range checks in GetActiveItemSetIndex, so the lookups
    // below stay in bounds.
    if (active < 0 || !inventory) return;
    const ItemSet& set = Groups[static_cast<std::size_t>(group)].Sets[static_cast<std::size_t>(active)];
    for (std::size_t slot = 0; slot < set.Slots.size(); ++slot) {
        const CharacterItem* held = inventory->GetActiveCharacterItem(static_cast<int>(slot));
        // Clears the slot only if it still holds the set's own item, so something equipped there
        // since then stays.
        if (held && set.Slots[slot] && held->GetId() == set.Slots[slot]->Id)
            inventory->UnequipItem(static_cast<int>(slot));
    }
    _active[static_cast<std::size_t>(group)] = -1;
}

int ItemSetManager::GetActiveItemSetIndex(int group) const {
    if (group < 0 || group >= static_cast<int>(_active.size()) || group >= static_cast<int>(Groups.size())) return -1;
    const int active = _active[static_cast<std::size_t>(group)];
    // A remembered index can outlast its set: with index 2 stored and two sets left, the result is
    // -1.
    return active < static_cast<int>(Groups[static_cast<std::size_t>(group)].Sets.size()) ? active : -1;
}

}  // namespace Platform::Character
