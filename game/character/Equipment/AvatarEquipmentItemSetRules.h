#pragma once

#include <memory>
#include <vector>

#include "Platform/Character/Inventory.h"
#include "Platform/Character/ItemSetManager.h"
#include "game/character/api/IEquipmentController.h"

namespace Game::Character {

// The item-set rule of an avatar's equipment: each slot may hold only the items of the
// equipment chosen for it, and a slot chosen empty only an item without an identifier.
class AvatarEquipmentItemSetRules final : public Platform::Character::IItemSetRule {
public:
    using Definitions = std::vector<std::shared_ptr<const Platform::Character::ItemDefinition>>;

    // The chosen items and, slot by slot, the item definitions of their pickups.
    void SetEquippedItems(EquipmentItems items, std::vector<Definitions> definitions);
    const EquipmentItems& EquippedItems() const { return _equippedItems; }

    bool DoesItemMatchRule(const Platform::Character::ItemDefinition* item, int slot) const override;
    bool CanSlotBeNull(int slot) const override;

private:
    EquipmentItems _equippedItems;
    std::vector<Definitions> _definitions;
};

}  // namespace Game::Character
