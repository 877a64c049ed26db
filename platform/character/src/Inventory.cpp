/*
 * Keeps two records for a character: how many of each item it holds, by item id, and the character
 * items spawned to stand for them, some of which are equipped in slots. The two can differ, since
 * an amount may be held with no character item and a character item may outlast its amount.
 * Operations that change the inventory do their work and raise their events inside a Compound,
 * then ask Network() for the session once that scope has closed. DoEquip and DoUnequip change the
 * slots and raise events but send nothing, so their callers do the reporting.
 */
#include "Platform/Character/Inventory.h"

#include <algorithm>
#include <string>

#include "Platform/Character/INetworkCharacter.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

// Marks a stretch of work as one operation for the session. While one or more of these live,
// Network() gives null, so operations nested inside another stay silent and the outermost one
// reports for all of them. It is a depth count rather than a flag: when RemoveAllItems calls
// RemoveItemIdentifierAmount the depth goes 1, 2, 1, and it is still above zero when the inner
// call asks for the network.
class Inventory::Compound {
public:
    explicit Compound(Inventory& inventory) : _inventory(inventory) { ++_inventory._compoundDepth; }
    ~Compound() { --_inventory._compoundDepth; }
    // A copy would lower the depth a second time without having raised it.
    Compound(const Compound&) = delete;
    Compound& operator=(const Compound&) = delete;

private:
    Inventory& _inventory;
};

namespace {
// Every definition the character takes can be named by its id from then on.
void RegisterDefinition(const ItemIdentifier& identifier) {
    // The registry is reached only while an engine is current; without one, the inventory still
    // counts and spawns.
    if (Engine::Engine::TryCurrent()) ItemIdentifierRegistry::Current().Register(identifier.GetDefinitionPtr());
}
}  // namespace

// Callers must let their Compound go out of scope before asking, or they get null and the
// operation is not sent. Null also comes back when the character has no network component, so
// every caller tests the result.
INetworkCharacter* Inventory::Network() const {
    return _compoundDepth == 0 ? GetGameObject().GetComponent<INetworkCharacter>() : nullptr;
}

// Accepts -1 as "no particular slot" besides the real slots. The callers check before they touch
// any state, so a refused slot leaves the inventory as it was.
bool Inventory::CheckSlot(int slotId, const char* operation) const {
    if (slotId == -1 || IsValidSlot(slotId)) return true;
    Log::Debug::LogError(std::string("Inventory.") + operation + ": slot " + std::to_string(slotId) +
                             " is neither -1 nor one of the inventory's",
                         this);
    return false;
}

bool Inventory::PickupItem(const ItemIdentifier& identifier, int slotId, int amount, bool immediatePickup,
                           bool forceEquip, bool notify) {
    return PickupItem(identifier, slotId, amount, immediatePickup, forceEquip, notify, SpawnCharacterItemsOnPickup);
}

bool Inventory::PickupItem(const ItemIdentifier& identifier, int slotId, int amount, bool immediatePickup,
                           bool forceEquip, bool notify, bool spawnCharacterItems) {
    if (amount < 1) {
        Log::Debug::LogError(
            "Inventory.PickupItem: " + identifier.GetItemDefinition().Id + " needs an amount of at least 1", this);
        return false;
    }
    if (!CheckSlot(slotId, "PickupItem")) return false;
    RegisterDefinition(identifier);
    // An item made for one slot goes there whatever slot the pickup names.
    const int itemSlot = identifier.GetItemDefinition().SlotId >= 0 ? identifier.GetItemDefinition().SlotId : slotId;
    {
        // The braces around this scope matter: the depth has to fall again before Network() is
        // asked below.
        Compound inner(*this);
        int& held = _amounts[identifier.ID()];
        // Compares before adding, so the sum cannot overflow. With 2147483642 held and 10 more
        // taken, the amount stops at 2147483647.
        held = held > INT32_MAX - amount ? INT32_MAX : held + amount;
        // An item already spawned for this identifier and slot is reused, so picking up more of it
        // raises the amount without a second character item.
        CharacterItem* item = GetCharacterItem(identifier, itemSlot);
        if (!item && spawnCharacterItems) item = &SpawnCharacterItem(identifier, itemSlot);
        if (item && notify) _pickedUp.Raise(*item, amount);
        // An item that is already equipped stays in its slot, even if the pickup names another.
        if (item && forceEquip && !item->IsEquipped()) {
            int target = itemSlot >= 0 ? itemSlot : item->GetSlotID();
            // Neither the pickup nor the item names a slot, so the first free one is taken. If
            // slot 0 is full and slot 1 is free, the target is 1; if all are full it stays 0, and
            // DoEquip puts away what is there.
            if (target < 0) {
                target = 0;
                for (int i = 0; i < SlotCount; ++i) {
                    if (!GetActiveCharacterItem(i)) {
                        target = i;
                        break;
                    }
                }
            }
            DoEquip(*item, target, immediatePickup);
        }
    }
    // The session is given the slot as the caller named it, not the one worked out from the
    // definition. The equip above needs no message of its own, since forceEquip is part of this
    // one.
    if (INetworkCharacter* network = Network())
        network->ItemIdentifierPickup(identifier.ID(), slotId, amount, immediatePickup, forceEquip);
    return true;
}

// Does not look for an existing character item; the callers do that first. The returned reference
// stays good while _items grows, because the vector holds pointers and the item itself does not
// move.
CharacterItem& Inventory::SpawnCharacterItem(const ItemIdentifier& identifier, int slotId) {
    _items.push_back(std::make_unique<CharacterItem>(*this, identifier, slotId));
    CharacterItem& item = *_items.back();
    if (const auto& build = identifier.GetItemDefinition().BuildCharacterItem) build(item);
    // A new item starts hidden and unequipped; DoEquip is what shows it.
    item.SetVisible(false);
    return item;
}

// Works by difference. With 3 held, asking for 5 picks up 2 and asking for 1 removes 2. The pickup
// and the removal send their own messages, so there is no Compound here.
bool Inventory::SetItemIdentifierAmount(const ItemIdentifier& identifier, int slotId, int amount,
                                        bool spawnCharacterItems) {
    if (amount < 0) {
        Log::Debug::LogError("Inventory.SetItemIdentifierAmount: " + identifier.GetItemDefinition().Id +
                                 " cannot be held " + std::to_string(amount) + " times",
                             this);
        return false;
    }
    if (!CheckSlot(slotId, "SetItemIdentifierAmount")) return false;
    const int held = GetItemIdentifierAmount(identifier);
    if (amount > held) return PickupItem(identifier, slotId, amount - held, true, false, false, spawnCharacterItems);
    // The character item is kept even when the amount falls to 0, since removeCharacterItem is
    // false.
    if (amount < held) RemoveItemIdentifierAmount(identifier, slotId, held - amount, false, false, false);
    // The amount is already right, so this only makes the missing character item, and the session
    // is not told.
    if (amount == held && spawnCharacterItems && !GetCharacterItem(identifier, slotId)) {
        RegisterDefinition(identifier);
        SpawnCharacterItem(identifier, slotId);
    }
    return true;
}

// Returns how many were really taken: removing 5 with 3 held gives 3. An amount of 0 is allowed
// and can still clear away a character item whose amount is already 0.
int Inventory::RemoveItemIdentifierAmount(const ItemIdentifier& identifier, int slotId, int amount, bool drop,
                                          bool removeCharacterItem, bool destroyCharacterItem) {
    if (amount < 0) {
        Log::Debug::LogError("Inventory.RemoveItemIdentifierAmount: " + identifier.GetItemDefinition().Id +
                                 " cannot lose " + std::to_string(amount),
                             this);
        return 0;
    }
    if (!CheckSlot(slotId, "RemoveItemIdentifierAmount")) return 0;
    int removed = 0;
    {
        Compound inner(*this);
        const auto found = _amounts.find(identifier.ID());
        if (found != _amounts.end()) {
            removed = std::min(amount, found->second);
            found->second -= removed;
        }
        const int left = found != _amounts.end() ? found->second : 0;
        if (CharacterItem* item = GetCharacterItem(identifier, slotId)) {
            // Listeners and Drop come before the removal below because both need the character
            // item alive.
            if (removed > 0) _removed.Raise(*item, removed);
            if (drop && removed > 0) Drop(*item);
            if (removeCharacterItem && left == 0) {
                // Unequipping first lets the unequip listeners receive an item that still exists,
                // and leaves the slot empty.
                if (item->IsEquipped()) DoUnequip(item->GetEquippedSlot());
                if (Engine::GameObject* shown = item->VisibleObject.Get()) {
                    if (destroyCharacterItem) {
                        Engine::GameObject::Destroy(*shown);
                    } else {
                        shown->SetActive(false);
                    }
                }
                // This destroys the character item, so the pointer must not be used after it.
                std::erase_if(_items, [item](const auto& held) { return held.get() == item; });
            }
        }
        if (found != _amounts.end() && left == 0) _amounts.erase(found);
    }
    // The amount asked for is sent, not the amount removed, and it is sent even if nothing was
    // held.
    if (INetworkCharacter* network = Network())
        network->RemoveItemIdentifierAmount(identifier.ID(), slotId, amount, drop, removeCharacterItem,
                                            destroyCharacterItem);
    return removed;
}

// Calls the definition's DropObject with the character's object, if one is set. It changes no
// amount; the caller has already done so.
void Inventory::Drop(CharacterItem& item) {
    if (const auto& make = item.GetDefinition()->DropObject) make(GetGameObject());
}

void Inventory::RemoveAllItems(bool drop) {
    {
        Compound inner(*this);
        // Slots are emptied first, so every equipped item raises its unequip event before any item
        // is removed.
        for (int slot = 0; slot < SlotCount; ++slot) DoUnequip(slot);
        while (!_items.empty()) {
            CharacterItem* last = _items.back().get();
            const ItemIdentifier identifier = last->GetItemIdentifier();
            // At least 1 is asked for, even at an amount of 0. Nothing is then counted as removed,
            // so there is no drop or removal event, but the character item still goes.
            const int held = std::max(1, GetItemIdentifierAmount(identifier));
            RemoveItemIdentifierAmount(identifier, last->GetSlotID(), held, drop, true, true);
            // An item held at no amount, or given more by a listener meanwhile, still goes.
            std::erase_if(_items, [last](const auto& item) { return item.get() == last; });
        }
        // Clears amounts that had no character item and so were not met by the loop.
        _amounts.clear();
    }
    if (INetworkCharacter* network = Network()) network->RemoveAllItems();
}

void Inventory::LoadDefaultLoadout() {
    {
        Compound inner(*this);
        for (const LoadoutItem& entry : DefaultLoadout) {
            // Entries without a definition are skipped; the rest of the loadout still loads.
            if (!entry.Definition) continue;
            PickupItem(ItemIdentifier(entry.Definition), -1, entry.Amount, true, entry.Equip, false);
        }
    }
    if (INetworkCharacter* network = Network()) network->LoadDefaultLoadout();
}

int Inventory::GetItemIdentifierAmount(const ItemIdentifier& identifier, bool includeExternalItems) const {
    const auto found = _amounts.find(identifier.ID());
    int amount = found != _amounts.end() ? found->second : 0;
    if (!includeExternalItems) return amount;
    // Adds what item modules hold of the same definition. With 5 in the inventory and 12 remaining
    // in one module, the result is 17.
    for (const auto& item : _items) {
        for (const auto& action : item->GetAllItemActions()) {
            action->ForEachModuleOf<IModuleItemDefinitionConsumer>(
                [&](ActionModule&, IModuleItemDefinitionConsumer& consumer) {
                    const auto definition = consumer.GetItemDefinition();
                    if (definition && definition->GetItemId() == identifier.ID())
                        amount += consumer.GetItemDefinitionRemainingCount();
                });
        }
    }
    return amount;
}

// Counts the inventory's own amount alone, without what item modules hold.
int Inventory::GetItemAmount(const ItemDefinition& definition) const {
    const auto found = _amounts.find(definition.GetItemId());
    return found != _amounts.end() ? found->second : 0;
}

// Matches by item id alone, whatever the slot, and gives the item spawned first if there are
// several.
CharacterItem* Inventory::GetCharacterItem(const ItemDefinition& definition) const {
    const std::uint32_t id = definition.GetItemId();
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [id](const auto& item) { return item->GetItemIdentifier().ID() == id; });
    return found != _items.end() ? found->get() : nullptr;
}

CharacterItem* Inventory::GetCharacterItem(const ItemIdentifier& identifier, int slotId) const {
    const auto found = std::find_if(_items.begin(), _items.end(), [&identifier, slotId](const auto& item) {
        // A negative slot on either side matches anything. An item with slot -1 is found when slot
        // 2 is asked for, while an item with slot 0 is not.
        return item->GetItemIdentifier() == identifier &&
               (slotId < 0 || item->GetSlotID() < 0 || item->GetSlotID() == slotId);
    });
    return found != _items.end() ? found->get() : nullptr;
}

CharacterItem* Inventory::GetActiveCharacterItem(int slot) const {
    // Unequipped items carry -1 as their equipped slot, so without this check asking for slot -1
    // would return one of them as active.
    if (!IsValidSlot(slot)) return nullptr;
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [slot](const auto& item) { return item->GetEquippedSlot() == slot; });
    return found != _items.end() ? found->get() : nullptr;
}

// The list is a snapshot of pointers that the inventory still owns; they dangle once their items
// are removed.
std::vector<CharacterItem*> Inventory::GetAllCharacterItems() const {
    std::vector<CharacterItem*> items;
    for (const auto& item : _items) items.push_back(item.get());
    return items;
}

// Needs a real slot, unlike a pickup, where -1 is allowed. Returns true when the item is already
// in that slot, but then sends nothing.
bool Inventory::EquipItem(const ItemIdentifier& identifier, int slotId, bool immediate) {
    CharacterItem* item = IsValidSlot(slotId) ? GetCharacterItem(identifier, slotId) : nullptr;
    if (!item) {
        Log::Debug::LogError("Inventory.EquipItem: " + identifier.GetItemDefinition().Id + " is not held for slot " +
                                 std::to_string(slotId) + ", or the slot does not exist",
                             this);
        return false;
    }
    bool changed = false;
    {
        Compound inner(*this);
        changed = DoEquip(*item, slotId, immediate);
    }
    if (INetworkCharacter* network = changed ? Network() : nullptr)
        network->EquipUnequipItem(identifier.ID(), slotId, true);
    return true;
}

bool Inventory::EquipItem(const ItemDefinition& definition, int slot, bool immediate) {
    CharacterItem* item = GetCharacterItem(definition);
    if (!item) {
        Log::Debug::LogError("Inventory.EquipItem: " + definition.Id + " is not held", this);
        return false;
    }
    return EquipItem(item->GetItemIdentifier(), slot, immediate);
}

// Returns false if the item is already in the slot, with no events raised. Otherwise the item
// leaves its old slot, the slot's occupant is put away, and then the item goes in, so a slot has
// one item at most. An immediate equip skips the _willEquip event but still raises _equipped.
bool Inventory::DoEquip(CharacterItem& item, int slot, bool immediate) {
    if (item.GetEquippedSlot() == slot) return false;
    if (item.IsEquipped()) DoUnequip(item.GetEquippedSlot());
    DoUnequip(slot);
    if (!immediate) _willEquip.Raise(item, slot);
    item._equippedSlot = slot;
    item.SetVisible(true);
    _equipped.Raise(item, slot);
    return true;
}

bool Inventory::UnequipItem(const ItemIdentifier& identifier, int slotId) {
    CharacterItem* active = GetActiveCharacterItem(slotId);
    // A slot that is empty or holds some other item is left alone.
    if (!active || !(active->GetItemIdentifier() == identifier)) return false;
    UnequipItem(slotId);
    return true;
}

void Inventory::UnequipItem(int slot) {
    CharacterItem* item = nullptr;
    {
        Compound inner(*this);
        item = DoUnequip(slot);
    }
    if (INetworkCharacter* network = item ? Network() : nullptr)
        network->EquipUnequipItem(item->GetItemIdentifier().ID(), slot, false);
}

// Gives back the item it put away, or null for an empty or unknown slot, which lets callers empty
// a slot without checking it first.
CharacterItem* Inventory::DoUnequip(int slot) {
    CharacterItem* item = GetActiveCharacterItem(slot);
    if (!item) return nullptr;
    // The slot is cleared before the event, so a listener that asks for the active item finds the
    // slot empty.
    item->_equippedSlot = -1;
    item->SetVisible(false);
    _unequipped.Raise(*item, slot);
    return item;
}

}  // namespace Platform::Character
