#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/CharacterEvent.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// A kind of item a character can hold; items of one definition are one stack. The id is
// what configuration and the network name it by.
struct ItemDefinition {
    std::string Id;
    std::string Name;
};

// A character's holding of one definition: how many, and in which slot it is equipped.
class CharacterItem {
public:
    CharacterItem(std::shared_ptr<const ItemDefinition> definition, int amount)
        : _definition(std::move(definition)), _amount(amount) {}

    const std::shared_ptr<const ItemDefinition>& GetDefinition() const { return _definition; }
    const std::string& GetId() const { return _definition->Id; }
    int GetAmount() const { return _amount; }
    // -1 while not equipped.
    int GetSlotId() const { return _slot; }
    bool IsEquipped() const { return _slot >= 0; }

    // What shows the item on the character; the handle reads null once it is destroyed.
    Engine::ObjectHandle<Engine::GameObject> VisibleObject;
    void SetVisible(bool visible);

private:
    friend class Inventory;

    std::shared_ptr<const ItemDefinition> _definition;
    int _amount = 0;
    int _slot = -1;
};

// The items of a character and what is equipped in each of its slots (one item a slot).
class Inventory final : public Engine::Component {
public:
    int SlotCount = 2;

    // Adds amount items of the definition; with forceEquip the item is equipped in the
    // slot (-1: the first empty slot, else slot 0). immediate: equipped now rather than
    // announced as about to be. False for no definition or an amount below 1.
    bool PickupItem(std::shared_ptr<const ItemDefinition> definition, int amount, int slot, bool immediate,
                    bool forceEquip);
    bool HasItem(const ItemDefinition& definition) const { return GetCharacterItem(definition) != nullptr; }
    int GetItemAmount(const ItemDefinition& definition) const;
    CharacterItem* GetCharacterItem(const ItemDefinition& definition) const;
    CharacterItem* GetActiveCharacterItem(int slot) const;
    std::vector<CharacterItem*> GetAllCharacterItems() const;

    // Puts a held item into the slot, unequipping what was there; false (logged) for an
    // item not held or a slot out of range. Not immediate: the will-equip call-back is
    // raised first, then the item is equipped.
    bool EquipItem(const ItemDefinition& definition, int slot, bool immediate);
    // Nothing there: nothing happens.
    void UnequipItem(int slot);
    // Tells the listeners that the item is about to go into the slot.
    void WillEquipItem(CharacterItem& item, int slot) { _willEquip.Raise(item, slot); }

    [[nodiscard]] Engine::EventConnection OnPickupItem(std::function<void(CharacterItem&, int)> handler) {
        return _pickedUp.Connect(std::move(handler));
    }
    [[nodiscard]] Engine::EventConnection OnWillEquipItem(std::function<void(CharacterItem&, int)> handler) {
        return _willEquip.Connect(std::move(handler));
    }
    [[nodiscard]] Engine::EventConnection OnEquipItem(std::function<void(CharacterItem&, int)> handler) {
        return _equipped.Connect(std::move(handler));
    }
    [[nodiscard]] Engine::EventConnection OnUnequipItem(std::function<void(CharacterItem&, int)> handler) {
        return _unequipped.Connect(std::move(handler));
    }

private:
    bool ValidSlot(int slot) const { return slot >= 0 && slot < SlotCount; }

    std::vector<std::unique_ptr<CharacterItem>> _items;
    CharacterEvent<CharacterItem&, int> _pickedUp;
    CharacterEvent<CharacterItem&, int> _willEquip;
    CharacterEvent<CharacterItem&, int> _equipped;
    CharacterEvent<CharacterItem&, int> _unequipped;
};

}  // namespace Platform::Character
