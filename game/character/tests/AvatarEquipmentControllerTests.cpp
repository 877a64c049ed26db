/*
 * Checks how avatar items reach a character's slots, how they are shown and hidden, and what
 * happens when the character lacks an inventory or is null. The fixture gives the character an
 * inventory and an item-set group, and builds shop items whose pickup functions count each copy
 * they make. A test passes a list of items to the controller, where the position in the list is
 * the slot, and then reads the active items, the copy counts and the slot rules. Despawn messages
 * reach the controller over the bus of the fixture's container.
 */
#include "game/character/Equipment/AvatarEquipmentController.h"

#include <gtest/gtest.h>

#include "Platform/Character/ItemPickup.h"
#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

using Platform::Character::ItemDefinition;

// A character with an inventory and one item-set group, and equipment items whose pickups
// give one item each; every pickup copy made is counted per item.
class EquipmentWorld : public RoamingWorld {
protected:
    EquipmentWorld() {
        Build();
        // Needs the finished container, so Build comes first.
        controller = std::make_unique<AvatarEquipmentController>(*container);
        character = &scene->CreateGameObject("Character");
        inventory = character->AddComponent<Platform::Character::Inventory>();
        sets = character->AddComponent<Platform::Character::ItemSetManager>();
        // The group must exist before items are equipped, since the test of the slots looks for
        // the rules at the front of the first group.
        sets->Groups.push_back({{std::make_shared<AvatarEquipmentItemSetRules>()}, {}});
    }
    // The pickup function captures the fixture, so an item must not be used after it. Asking twice
    // for the same id replaces the entry in definitions, while both items count under the same key
    // in copies.
    std::shared_ptr<Game::Shop::EquipmentShopItem> Item(const std::string& id) {
        auto definition = std::make_shared<const ItemDefinition>(ItemDefinition{id, id});
        auto item = std::make_shared<Game::Shop::EquipmentShopItem>();
        item->Pickup = [this, definition](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
            ++copies[definition->Id];
            Platform::Engine::GameObject& object = scene->CreateGameObject(definition->Id + " pickup");
            object.GetTransform().SetParent(&parent, false);
            object.AddComponent<Platform::Character::ItemPickup>()->Items.push_back({definition, 1});
            return object;
        };
        definitions[id] = definition;
        return item;
    }
    // An empty string stands for a slot with no active item, which lets tests compare empty and
    // filled slots alike.
    std::string Active(int slot) const {
        const Platform::Character::CharacterItem* item = inventory->GetActiveCharacterItem(slot);
        return item ? item->GetId() : "";
    }

    std::unique_ptr<AvatarEquipmentController> controller;
    Platform::Engine::GameObject* character = nullptr;
    Platform::Character::Inventory* inventory = nullptr;
    Platform::Character::ItemSetManager* sets = nullptr;
    std::map<std::string, int> copies;
    std::map<std::string, std::shared_ptr<const ItemDefinition>> definitions;
};

TEST_F(EquipmentWorld, EachSlotWearsItsItemAndAnItemHeldAlreadyIsNotPickedUpAgain) {
    auto hat = Item("hat");
    auto bag = Item("bag");
    controller->EquipAvatarItems(*character, {hat, bag});
    EXPECT_EQ(Active(0), "hat");
    EXPECT_EQ(Active(1), "bag");
    EXPECT_EQ(copies["hat"], 1);

    // The same items again: still one copy each, the slots equipped again; an empty slot
    // is emptied.
    controller->EquipAvatarItems(*character, {hat, nullptr});
    EXPECT_EQ(copies["hat"], 1);
    EXPECT_EQ(Active(0), "hat");
    EXPECT_EQ(Active(1), "");
    // The character's own rules lead its first group.
    auto* rules = dynamic_cast<AvatarEquipmentItemSetRules*>(sets->Groups.front().Rules.front().get());
    ASSERT_NE(rules, nullptr);
    // The rules mirror the last request, hat in slot 0 and nothing in slot 1. So the hat matches
    // slot 0 alone, null matches slot 1, and slot 2, beyond the two requested, matches no hat.
    // Slot 0 may not be null, while slot 1 and the out-of-range -1 may.
    EXPECT_TRUE(rules->DoesItemMatchRule(definitions["hat"].get(), 0));
    EXPECT_FALSE(rules->DoesItemMatchRule(definitions["bag"].get(), 0));
    EXPECT_TRUE(rules->DoesItemMatchRule(nullptr, 1));
    EXPECT_FALSE(rules->DoesItemMatchRule(definitions["hat"].get(), 1));
    EXPECT_FALSE(rules->DoesItemMatchRule(definitions["hat"].get(), 2));
    EXPECT_TRUE(rules->CanSlotBeNull(1));
    EXPECT_TRUE(rules->CanSlotBeNull(-1));
    EXPECT_FALSE(rules->CanSlotBeNull(0));
}

TEST_F(EquipmentWorld, VisibilityFollowsTheRequestAndADespawnForgetsTheCharacter) {
    auto hat = Item("hat");
    controller->EquipAvatarItems(*character, {hat, nullptr});
    Platform::Engine::GameObject& shown = scene->CreateGameObject("Hat shown");
    // The test supplies the visible object itself, so that the controller's effect can be read
    // from its active flag.
    inventory->GetCharacterItem(*definitions["hat"])->VisibleObject = &shown;
    controller->SetPlayerEquipmentVisibility(character, false);
    EXPECT_FALSE(shown.IsActiveSelf());
    controller->SetPlayerEquipmentVisibility(character, true);
    EXPECT_TRUE(shown.IsActiveSelf());

    // Checked first, so that the false after the despawn proves something was forgotten.
    ASSERT_TRUE(controller->HasEquipment(*character));
    PublishSpawn(character, true, Game::World::EntitySpawnEventType::DeSpawned);
    EXPECT_FALSE(controller->HasEquipment(*character));
}

TEST_F(EquipmentWorld, AMissingInventoryOrCharacterIsLoggedAndIgnored) {
    Platform::Engine::GameObject& bare = scene->CreateGameObject("Bare");
    controller->EquipAvatarItems(bare, {Item("hat"), nullptr});
    controller->SetPlayerEquipmentVisibility(nullptr, true);
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Error, "No inventory component found on Bare"));
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Error, "'character'"));
    // Looking up a key that is absent inserts 0, so this holds when the pickup was never run.
    EXPECT_EQ(copies["hat"], 0);
}

}  // namespace
}  // namespace Game::Character::Testing
