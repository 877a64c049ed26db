#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Character/CharacterItemAction.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// What a character does with one kind of item it holds: the slot it is for, what it
// leaves behind when dropped, and its actions by id. The inventory makes it (spawning the
// character item) and owns it.
class CharacterItem {
public:
    CharacterItem(Inventory& inventory, ItemIdentifier identifier, int slotId);
    ~CharacterItem();
    CharacterItem(const CharacterItem&) = delete;
    CharacterItem& operator=(const CharacterItem&) = delete;

    const ItemIdentifier& GetItemIdentifier() const { return _identifier; }
    const std::shared_ptr<const ItemDefinition>& GetDefinition() const { return _identifier.GetDefinitionPtr(); }
    const std::string& GetId() const { return _identifier.GetItemDefinition().Id; }
    // The inventory's amount of the item (what the item's modules hold not counted).
    int GetAmount() const;
    // The slot the item is for: its definition's, else the one it was picked up into;
    // -1: any slot.
    int GetSlotID() const { return _slotId; }
    // -1 while not equipped.
    int GetEquippedSlot() const { return _equippedSlot; }
    bool IsEquipped() const { return _equippedSlot >= 0; }

    Inventory& GetInventory() const { return *_inventory; }
    Engine::GameObject& GetCharacter() const;
    bool HasDropObject() const { return static_cast<bool>(GetDefinition()->DropObject); }

    // What shows the item on the character; the handle reads null once it is destroyed.
    Engine::ObjectHandle<Engine::GameObject> VisibleObject;
    void SetVisible(bool visible);

    // Actions in the order added; one added without an id takes its place as its id.
    template <class T, class... A>
    T& AddItemAction(A&&... args) {
        auto action = std::make_unique<T>(std::forward<A>(args)...);
        T& result = *action;
        Adopt(std::move(action));
        return result;
    }
    const std::vector<std::unique_ptr<CharacterItemAction>>& GetAllItemActions() const { return _actions; }
    // The first action of the id; null when there is none.
    CharacterItemAction* GetItemAction(int id) const;

private:
    friend class Inventory;
    void Adopt(std::unique_ptr<CharacterItemAction> action);

    Inventory* _inventory;
    ItemIdentifier _identifier;
    int _slotId;
    int _equippedSlot = -1;
    std::vector<std::unique_ptr<CharacterItemAction>> _actions;
};

}  // namespace Platform::Character
