#pragma once

#include <memory>
#include <vector>

#include "Platform/Character/Fwd.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// Which items a group's sets may put into which slot. A null item is an empty slot.
class IItemSetRule {
public:
    virtual ~IItemSetRule() = default;
    virtual bool DoesItemMatchRule(const ItemDefinition* item, int slot) const = 0;
    virtual bool CanSlotBeNull(int slot) const = 0;
};

// What one set puts into each slot, slot by slot (null: the slot stays empty).
struct ItemSet {
    std::vector<std::shared_ptr<const ItemDefinition>> Slots;
    bool Enabled = true;
};

// Sets that take turns on the character (at most one equipped per group), and the rules
// every set of the group must keep.
struct ItemSetGroup {
    std::vector<std::shared_ptr<IItemSetRule>> Rules;
    std::vector<ItemSet> Sets;
};

// Equips and unequips whole item sets on the character's inventory by group and set index.
class ItemSetManager final : public Engine::Component {
public:
    std::vector<ItemSetGroup> Groups;

    // Whether every rule of the group lets every slot of the set through.
    bool IsItemSetAllowed(int group, const ItemSet& set) const;
    // Empties each slot and equips the set's items in it. Refused (logged) for an index out
    // of range, a disabled set, a set the rules refuse, or an item the inventory does not
    // hold; nothing is changed then.
    bool EquipItemSet(int group, int setIndex, bool immediate = true);
    // Empties the slots of the group's equipped set.
    void UnequipItemSet(int group);
    // -1 when none of the group's sets is equipped.
    int GetActiveItemSetIndex(int group) const;

protected:
    void Awake() override;

private:
    Inventory* FindInventory() const;

    Engine::ObjectHandle<Inventory> _inventory;
    std::vector<int> _active;
};

}  // namespace Platform::Character
