/*
 * Ties an item to the inventory that counts it and owns the actions that can be done with it. The
 * amount and the character are asked of the inventory on each call, so nothing is cached here.
 */
#include "Platform/Character/CharacterItem.h"

#include "Platform/Character/Inventory.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Character {

CharacterItem::CharacterItem(Inventory& inventory, ItemIdentifier identifier, int slotId)
    : _inventory(&inventory),
      _identifier(std::move(identifier)),
      _slotId(_identifier.GetItemDefinition().SlotId >= 0 ? _identifier.GetItemDefinition().SlotId : slotId) {}

CharacterItem::~CharacterItem() = default;

int CharacterItem::GetAmount() const { return _inventory->GetItemIdentifierAmount(_identifier); }

Engine::GameObject& CharacterItem::GetCharacter() const { return _inventory->GetGameObject(); }

void CharacterItem::SetVisible(bool visible) {
    if (Engine::GameObject* shown = VisibleObject.Get()) shown->SetActive(visible);
}

CharacterItemAction* CharacterItem::GetItemAction(int id) const {
    for (const auto& action : _actions) {
        if (action->ID == id) return action.get();
    }
    return nullptr;
}

void CharacterItem::Adopt(std::unique_ptr<CharacterItemAction> action) {
    action->_item = this;
    // A negative ID becomes the count of actions already held, so the first gets 0.
    if (action->ID < 0) action->ID = static_cast<int>(_actions.size());
    _actions.push_back(std::move(action));
    _actions.back()->Initialize();
}

}  // namespace Platform::Character
