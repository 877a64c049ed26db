/*
 * Puts a chosen set of shop items on a character and shows or hides its items. EquipAvatarItems
 * finds the definitions behind each slot's item, picks up what the inventory lacks, passes the new
 * set to the character's rules and then refills the slots. Records are keyed by inventory and
 * dropped when a player despawns, while the definitions read from pickups are cached for all
 * characters.
 */
#include "game/character/Equipment/AvatarEquipmentController.h"

#include <utility>

#include <fmt/format.h>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Character/ItemPickup.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Character {

using Platform::Character::Inventory;
using Platform::Engine::GameObject;

AvatarEquipmentController::AvatarEquipmentController(Platform::Di::IObjectResolver& resolver)
    : _defaultRules(resolver.TryResolve<AvatarEquipmentItemSetRules>()) {
    if (!_defaultRules) _defaultRules = std::make_shared<AvatarEquipmentItemSetRules>();
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()->Subscribe(
        [this](const Game::World::EntitySpawnEventArgs& args) {
            if (args.SpawnEventType() != Game::World::EntitySpawnEventType::DeSpawned || !args.SceneObject()) return;
            if (!Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
            // A null key is harmless here, since EquipAvatarItems never stores a record without an
            // inventory.
            _equipment.erase(args.SceneObject()->GetComponent<Inventory>());
        }));
}

bool AvatarEquipmentController::HasEquipment(const GameObject& character) const {
    return _equipment.contains(character.GetComponent<Inventory>());
}

void AvatarEquipmentController::SetPlayerEquipmentVisibility(GameObject* character, bool active) {
    if (!character) {
        Platform::Log::Debug::LogError("Value cannot be null. (Parameter 'character')");
        return;
    }
    const Inventory* inventory = character->GetComponent<Inventory>();
    if (!inventory) return;
    for (Platform::Character::CharacterItem* item : inventory->GetAllCharacterItems()) {
        if (item) item->SetVisible(active);
    }
}

// The definitions sit on the pickup object, so one has to be created to read them. On that first
// call the object is handed out through copy, and the caller must use or destroy it; on later
// calls the cache answers and copy stays null.
AvatarEquipmentController::Definitions AvatarEquipmentController::DefinitionsOf(
    const Game::Shop::EquipmentShopItem& item, GameObject& character, GameObject*& copy) {
    copy = nullptr;
    const auto known = _pickupDefinitions.find(&item);
    if (known != _pickupDefinitions.end()) return known->second;
    if (!item.Pickup) return {};
    copy = &item.Pickup(character.GetTransform());
    Definitions definitions;
    if (const auto* pickup = copy->GetComponent<Platform::Character::ItemPickup>()) {
        for (const auto& entry : pickup->Items) definitions.push_back(entry.Definition);
    }
    _pickupDefinitions[&item] = definitions;
    return definitions;
}

void AvatarEquipmentController::EquipAvatarItems(GameObject& avatarObject, EquipmentItems itemsToEquip) {
    auto* inventory = avatarObject.GetComponent<Inventory>();
    if (!inventory) {
        Platform::Log::Debug::LogError(
            fmt::format("No inventory component found on {}: its equipment is not equipped", avatarObject.GetName()));
        return;
    }
    auto [entry, created] = _equipment.try_emplace(inventory);
    AvatarEquipment& equipment = entry->second;
    // The rules are installed once for each record. Later calls update the same shared object,
    // which the item set group then already holds.
    if (created) {
        // Each character gets its own copy of the default rules, so setting one character's items
        // does not alter another's.
        equipment.Rules = std::make_shared<AvatarEquipmentItemSetRules>(*_defaultRules);
        auto* sets = avatarObject.GetComponent<Platform::Character::ItemSetManager>();
        if (sets && !sets->Groups.empty()) {
            auto& rules = sets->Groups.front().Rules;
            if (rules.empty()) {
                rules.push_back(equipment.Rules);
            } else {
                // Only the first rule of the first group is replaced; the others stay.
                rules.front() = equipment.Rules;
            }
        }
    }
    equipment.EquippedItems = itemsToEquip;

    std::vector<Definitions> slotDefinitions(itemsToEquip.size());
    for (std::size_t slot = 0; slot < itemsToEquip.size(); ++slot) {
        const auto& item = itemsToEquip[slot];
        if (!item) continue;
        GameObject* copy = nullptr;
        slotDefinitions[slot] = DefinitionsOf(*item, avatarObject, copy);
        // Every definition must be in the inventory for the item to count as held: with one of two
        // missing, the pickup runs. A null definition counts as missing, while an empty list
        // counts as held, so such an item is skipped.
        bool held = true;
        for (const auto& definition : slotDefinitions[slot])
            held = held && definition && inventory->HasItem(*definition);
        if (held) {
            if (copy) GameObject::Destroy(*copy);
            continue;
        }
        // The object created while reading the definitions is reused; a new one is made only when
        // they came from the cache.
        if (!copy && item->Pickup) copy = &item->Pickup(avatarObject.GetTransform());
        if (!copy) continue;
        copy->GetTransform().SetPosition({9999, 9999, 9999});
        copy->GetTransform().SetRotation(Platform::Engine::Quaternion::Identity());
        if (auto* pickup = copy->GetComponent<Platform::Character::ItemPickup>()) {
            pickup->DoPickup(avatarObject, -1, true, true);
        }
    }
    // Set before the slots are refilled, so the rules already describe the new items when the
    // equip calls run.
    equipment.Rules->SetEquippedItems(itemsToEquip, slotDefinitions);

    // Goes over all slots rather than just the given ones, so old items leave the slots that are
    // now unused. With two items given, slots 0 and 1 are refilled and the rest are only emptied.
    for (int slot = 0; slot < MaxEquipmentSlots; ++slot) {
        inventory->UnequipItem(slot);
        const auto index = static_cast<std::size_t>(slot);
        if (index >= itemsToEquip.size() || !itemsToEquip[index]) continue;
        // Not immediate: the will-equip call-back for the slot is raised before the item goes in.
        for (const auto& definition : slotDefinitions[index]) {
            if (definition) inventory->EquipItem(*definition, slot, false);
        }
    }
}

}  // namespace Game::Character
