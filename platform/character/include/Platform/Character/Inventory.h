#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/CharacterEvent.h"
#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// The items of a character: how many of each it holds, the character items made for them,
// and what is equipped in each of its slots (one item a slot). Each operation, once done,
// is told to the character's INetworkCharacter when there is one (an operation made of
// others is told once, as itself). Outside input is checked: an amount below 0 (below 1
// for a pickup) and a slot neither -1 nor one of the inventory's are refused, logged,
// changing nothing.
class Inventory final : public Engine::Component {
public:
    int SlotCount = 2;
    // Whether a pickup that does not say otherwise makes the character items its items
    // need.
    bool SpawnCharacterItemsOnPickup = true;

    struct LoadoutItem {
        std::shared_ptr<const ItemDefinition> Definition;
        int Amount = 1;
        // Equipped (immediately) into its slot once picked up.
        bool Equip = false;
    };
    std::vector<LoadoutItem> DefaultLoadout;

    // Adds amount of the item. slotId: the slot the character item is for (-1: its
    // definition's, or any); immediatePickup: equipped now rather than announced as about
    // to be; forceEquip: equipped into the slot (-1: the item's slot, else the first empty
    // one, else slot 0); notify: the pickup listeners hear of it; spawnCharacterItems:
    // makes the character item when there is none (else only the amount is held).
    bool PickupItem(const ItemIdentifier& identifier, int slotId, int amount, bool immediatePickup, bool forceEquip,
                    bool notify = true);
    bool PickupItem(const ItemIdentifier& identifier, int slotId, int amount, bool immediatePickup, bool forceEquip,
                    bool notify, bool spawnCharacterItems);
    // Makes the amount held exactly amount (a catch-up from the character's owner), adding
    // or removing the difference; the character item is made even for an amount of 0.
    bool SetItemIdentifierAmount(const ItemIdentifier& identifier, int slotId, int amount,
                                 bool spawnCharacterItems = true);
    // Takes up to amount of the item away: how many went. drop: the character item's drop
    // object is left at the character; removeCharacterItem: once none is left the
    // character item goes too (unequipped first); destroyCharacterItem: its visible object
    // is destroyed with it, else hidden.
    int RemoveItemIdentifierAmount(const ItemIdentifier& identifier, int slotId, int amount, bool drop,
                                   bool removeCharacterItem, bool destroyCharacterItem);
    // Removes every item and character item, dropping each that has a drop object.
    void RemoveAllItems(bool drop = true);
    // Picks up the default loadout's items (without notifying), equipping those marked.
    void LoadDefaultLoadout();

    // The amount held; includeExternalItems adds what the character items' modules hold
    // of the definition (rounds in an ammunition module).
    int GetItemIdentifierAmount(const ItemIdentifier& identifier, bool includeExternalItems = false) const;
    int GetItemAmount(const ItemDefinition& definition) const;
    bool HasItem(const ItemDefinition& definition) const { return GetCharacterItem(definition) != nullptr; }
    // The character item of the definition, for any slot.
    CharacterItem* GetCharacterItem(const ItemDefinition& definition) const;
    // The character item of the identifier for the slot (-1: any; an item for any slot
    // fits every slot); null when there is none.
    CharacterItem* GetCharacterItem(const ItemIdentifier& identifier, int slotId) const;
    CharacterItem* GetActiveCharacterItem(int slot) const;
    std::vector<CharacterItem*> GetAllCharacterItems() const;
    const std::vector<std::unique_ptr<CharacterItem>>& CharacterItems() const { return _items; }
    bool IsValidSlot(int slot) const { return slot >= 0 && slot < SlotCount; }

    // Puts a held item into the slot, unequipping what was there; false (logged) for an
    // item not held or a slot out of range. Not immediate: the will-equip call-back is
    // raised first, then the item is equipped.
    bool EquipItem(const ItemIdentifier& identifier, int slotId, bool immediate);
    bool EquipItem(const ItemDefinition& definition, int slot, bool immediate);
    // Unequips the item from the slot when it is the one there; false otherwise.
    bool UnequipItem(const ItemIdentifier& identifier, int slotId);
    // Nothing there: nothing happens.
    void UnequipItem(int slot);
    // Tells the listeners that the item is about to go into the slot.
    void WillEquipItem(CharacterItem& item, int slot) { _willEquip.Raise(item, slot); }

    // (the character item, the amount picked up or removed)
    [[nodiscard]] Engine::EventConnection OnPickupItem(std::function<void(CharacterItem&, int)> handler) {
        return _pickedUp.Connect(std::move(handler));
    }
    [[nodiscard]] Engine::EventConnection OnRemoveItem(std::function<void(CharacterItem&, int)> handler) {
        return _removed.Connect(std::move(handler));
    }
    // (the character item, the slot)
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
    // While an operation runs those it is made of, they tell the session nothing.
    class Compound;
    INetworkCharacter* Network() const;
    bool CheckSlot(int slotId, const char* operation) const;
    CharacterItem& SpawnCharacterItem(const ItemIdentifier& identifier, int slotId);
    void Drop(CharacterItem& item);
    bool DoEquip(CharacterItem& item, int slot, bool immediate);
    CharacterItem* DoUnequip(int slot);

    std::map<std::uint32_t, int> _amounts;
    std::vector<std::unique_ptr<CharacterItem>> _items;
    int _compoundDepth = 0;
    CharacterEvent<CharacterItem&, int> _pickedUp;
    CharacterEvent<CharacterItem&, int> _removed;
    CharacterEvent<CharacterItem&, int> _willEquip;
    CharacterEvent<CharacterItem&, int> _equipped;
    CharacterEvent<CharacterItem&, int> _unequipped;
};

}  // namespace Platform::Character
