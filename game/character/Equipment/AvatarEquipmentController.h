#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/character/Equipment/AvatarEquipmentItemSetRules.h"
#include "game/character/api/IEquipmentController.h"

namespace Game::Character {

// Dresses characters in the equipment of their avatars: two slots, each equipped from the
// items of its shop item's pickup, with a character's own copy of the slot rules in front
// of its item sets. A character's entry lives from its first dressing to its despawn.
class AvatarEquipmentController final : public IEquipmentController {
public:
    static constexpr int MaxEquipmentSlots = 2;

    explicit AvatarEquipmentController(Platform::Di::IObjectResolver& resolver);

    void SetPlayerEquipmentVisibility(Platform::Engine::GameObject* character, bool active) override;
    void EquipAvatarItems(Platform::Engine::GameObject& avatarObject, EquipmentItems itemsToEquip) override;

    bool HasEquipment(const Platform::Engine::GameObject& character) const;

private:
    struct AvatarEquipment {
        std::shared_ptr<AvatarEquipmentItemSetRules> Rules;
        EquipmentItems EquippedItems;
    };
    using Definitions = AvatarEquipmentItemSetRules::Definitions;

    // The item definitions of the item's pickup, learnt from the first copy of it.
    Definitions DefinitionsOf(const Game::Shop::EquipmentShopItem& item, Platform::Engine::GameObject& character,
                              Platform::Engine::GameObject*& copy);

    std::shared_ptr<AvatarEquipmentItemSetRules> _defaultRules;
    std::map<const Platform::Character::Inventory*, AvatarEquipment> _equipment;
    std::map<const Game::Shop::EquipmentShopItem*, Definitions> _pickupDefinitions;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Character
