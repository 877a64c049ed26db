#include "Platform/Character/Inventory.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

void CharacterItem::SetVisible(bool visible) {
    if (Engine::GameObject* shown = VisibleObject.Get()) shown->SetActive(visible);
}

bool Inventory::PickupItem(std::shared_ptr<const ItemDefinition> definition, int amount, int slot, bool immediate,
                           bool forceEquip) {
    if (!definition || amount < 1) {
        Log::Debug::LogError("Inventory.PickupItem: needs an item definition and an amount of at least 1", this);
        return false;
    }
    CharacterItem* item = GetCharacterItem(*definition);
    if (!item) {
        _items.push_back(std::make_unique<CharacterItem>(definition, 0));
        item = _items.back().get();
    }
    item->_amount += amount;
    _pickedUp.Raise(*item, amount);
    if (forceEquip && !item->IsEquipped()) {
        int target = slot;
        if (target < 0) {
            target = 0;
            for (int i = 0; i < SlotCount; ++i) {
                if (!GetActiveCharacterItem(i)) {
                    target = i;
                    break;
                }
            }
        }
        EquipItem(*definition, target, immediate);
    }
    return true;
}

int Inventory::GetItemAmount(const ItemDefinition& definition) const {
    const CharacterItem* item = GetCharacterItem(definition);
    return item ? item->GetAmount() : 0;
}

CharacterItem* Inventory::GetCharacterItem(const ItemDefinition& definition) const {
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [&definition](const auto& item) { return item->GetId() == definition.Id; });
    return found != _items.end() ? found->get() : nullptr;
}

CharacterItem* Inventory::GetActiveCharacterItem(int slot) const {
    const auto found =
        std::find_if(_items.begin(), _items.end(), [slot](const auto& item) { return item->GetSlotId() == slot; });
    return ValidSlot(slot) && found != _items.end() ? found->get() : nullptr;
}

std::vector<CharacterItem*> Inventory::GetAllCharacterItems() const {
    std::vector<CharacterItem*> items;
    for (const auto& item : _items) items.push_back(item.get());
    return items;
}

bool Inventory::EquipItem(const ItemDefinition& definition, int slot, bool immediate) {
    CharacterItem* item = GetCharacterItem(definition);
    if (!item || !ValidSlot(slot)) {
        Log::Debug::LogError("Inventory.EquipItem: " + definition.Id + " is not held, or slot " + std::to_string(slot) +
                                 " does not exist",
                             this);
        return false;
    }
    if (item->GetSlotId() == slot) return true;
    if (item->IsEquipped()) UnequipItem(item->GetSlotId());
    UnequipItem(slot);
    if (!immediate) _willEquip.Raise(*item, slot);
    item->_slot = slot;
    item->SetVisible(true);
    _equipped.Raise(*item, slot);
    return true;
}

void Inventory::UnequipItem(int slot) {
    CharacterItem* item = GetActiveCharacterItem(slot);
    if (!item) return;
    item->_slot = -1;
    item->SetVisible(false);
    _unequipped.Raise(*item, slot);
}

}  // namespace Platform::Character
