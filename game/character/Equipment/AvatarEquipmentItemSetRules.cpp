/*
 * Answers, slot by slot, which items may sit there and whether the slot may be null, from the two
 * parallel lists that SetEquippedItems replaced last.
 */
#include "game/character/Equipment/AvatarEquipmentItemSetRules.h"

#include <utility>

namespace Game::Character {

void AvatarEquipmentItemSetRules::SetEquippedItems(EquipmentItems items, std::vector<Definitions> definitions) {
    _equippedItems = std::move(items);
    _definitions = std::move(definitions);
}

bool AvatarEquipmentItemSetRules::DoesItemMatchRule(const Platform::Character::ItemDefinition* item, int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _equippedItems.size()) return false;
    const auto index = static_cast<std::size_t>(slot);
    if (!_equippedItems[index]) return !item || item->Id.empty();
    // Equipment without a definition list matches nothing, yet CanSlotBeNull still answers false
    // for its slot.
    if (!item || index >= _definitions.size()) return false;
    for (const auto& definition : _definitions[index]) {
        if (definition && definition->Id == item->Id) return true;
    }
    return false;
}

bool AvatarEquipmentItemSetRules::CanSlotBeNull(int slot) const {
    // Outside the list null is allowed here, although DoesItemMatchRule refuses even null there.
    if (slot < 0 || static_cast<std::size_t>(slot) >= _equippedItems.size()) return true;
    return !_equippedItems[static_cast<std::size_t>(slot)];
}

}  // namespace Game::Character
