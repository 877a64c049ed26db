#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemFixture.h"

namespace Platform::Character::Testing {
namespace {

using Calls = std::vector<std::string>;

// The network calls carry an item's number rather than its text, so expected calls are built with
// the same function instead of a written-out number.
std::string Id(const char* text) { return std::to_string(StableItemId(text)); }

class InventoryOperations : public ItemWorld {
protected:
    // Writes events as "picked hat 2" (an amount) or "equip hat 0" (a slot). Unequips are not
    // recorded here, so a list without one does not show that none happened.
    InventoryOperations() {
        _connections.push_back(_inventory->OnPickupItem([this](CharacterItem& item, int amount) {
            _heard.push_back("picked " + item.GetId() + " " + std::to_string(amount));
        }));
        _connections.push_back(_inventory->OnWillEquipItem([this](CharacterItem& item, int slot) {
            _heard.push_back("will " + item.GetId() + " " + std::to_string(slot));
        }));
        _connections.push_back(_inventory->OnEquipItem([this](CharacterItem& item, int slot) {
            _heard.push_back("equip " + item.GetId() + " " + std::to_string(slot));
        }));
    }
    // An empty slot reads as an empty string, which lets the tables name it like an item.
    std::string Slot(int slot) const {
        const CharacterItem* item = _inventory->GetActiveCharacterItem(slot);
        return item ? item->GetId() : "";
    }

    // The sword is bound to slot 0, and equipping it elsewhere is refused. The hat and the arrows
    // name no slot.
    std::shared_ptr<ItemDefinition> _sword = Plain("sword", 0), _hat = Plain("hat"), _arrows = Plain("arrows");
    std::vector<std::string> _heard;
    std::vector<Engine::EventConnection> _connections;
};

TEST_F(InventoryOperations, APickupsFlagsDecideTheCharacterItemTheEquipAndWhoHears) {
    // The fields up to spawn are the arguments of the pickup in their order; those from hasItem on
    // are the expected results. A slot of -1 names no slot.
    struct Case {
        const char* name;
        int slot, amount;
        bool immediate, forceEquip, notify, spawn;
        bool hasItem;
        std::string slot0, slot1;
        std::vector<std::string> heard;
        std::string call;
    };
    // In the third case notify is off, which drops "picked", and immediate is on, which drops
    // "will", so only "equip hat 1" is left. In the fourth, without a character item, nothing is
    // heard or equipped even though both were asked for, yet the amount of 3 is held.
    const Case cases[] = {
        {"held, not equipped",
         -1,
         2,
         true,
         false,
         true,
         true,
         true,
         "",
         "",
         {"picked hat 2"},
         "ItemIdentifierPickup " + Id("hat") + " -1 2 true false"},
        {"forced into the first empty slot, announced",
         -1,
         1,
         false,
         true,
         true,
         true,
         true,
         "hat",
         "",
         {"picked hat 1", "will hat 0", "equip hat 0"},
         "ItemIdentifierPickup " + Id("hat") + " -1 1 false true"},
        {"forced into its slot, now, unheard",
         1,
         1,
         true,
         true,
         false,
         true,
         true,
         "",
         "hat",
         {"equip hat 1"},
         "ItemIdentifierPickup " + Id("hat") + " 1 1 true true"},
        {"an amount without a character item",
         -1,
         3,
         true,
         true,
         true,
         false,
         false,
         "",
         "",
         {},
         "ItemIdentifierPickup " + Id("hat") + " -1 3 true true"},
    };
    for (const Case& test : cases) {
        _heard.clear();
        _network->Calls.clear();
        ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_hat), test.slot, test.amount, test.immediate,
                                           test.forceEquip, test.notify, test.spawn))
            << test.name;
        EXPECT_EQ(_inventory->GetItemIdentifierAmount(ItemIdentifier(_hat)), test.amount) << test.name;
        EXPECT_EQ(_inventory->HasItem(*_hat), test.hasItem) << test.name;
        EXPECT_EQ(Slot(0), test.slot0) << test.name;
        EXPECT_EQ(Slot(1), test.slot1) << test.name;
        EXPECT_EQ(_heard, test.heard) << test.name;
        // The call carries slot, amount, immediate and forceEquip, in that order; notify and spawn
        // are not part of it.
        EXPECT_EQ(_network->Calls, Calls{test.call}) << test.name << ": told once, the equip in it not apart";
        // Empties the inventory so that the next case counts from zero.
        _inventory->RemoveAllItems(false);
    }
}

TEST_F(InventoryOperations, ARemovalDropsRemovesAndDestroysAsAsked) {
    int drops = 0;
    // Counts drops by operation, not by unit: losing all 3 swords at once is one drop.
    _sword->DropObject = [this, &drops](Engine::GameObject&) {
        ++drops;
        return &_scene->CreateGameObject("Dropped");
    };
    // The field removed is the returned count, which is limited by what is held: asking for 9 of 3
    // gives 3.
    struct Case {
        const char* name;
        int amount;
        bool drop, remove, destroy;
        int removed, left, drops;
        bool itemKept, shownAlive, shownActive;
    };
    // Remove and destroy matter only once the stack is used up. In the first case both are set,
    // but 2 of 3 swords remain, so the item stays in its slot and its object stays visible.
    for (const Case test : {
             Case{"part of the stack, dropped", 1, true, true, true, 1, 2, 1, true, true, true},
             Case{"all of it, the item kept", 3, false, false, false, 3, 0, 0, true, true, true},
             Case{"all of it, the item hidden", 3, false, true, false, 3, 0, 0, false, true, false},
             Case{"more than held, the item destroyed", 9, true, true, true, 3, 0, 1, false, false, false},
             Case{"none", 0, true, true, true, 0, 3, 0, true, true, true},
         }) {
        drops = 0;
        // A handle reads as null once its object is destroyed, so the object's end can be checked
        // without touching a dead pointer.
        Engine::ObjectHandle<Engine::GameObject> shown;
        shown = &_scene->CreateGameObject("Shown");
        // Forced into slot 0, so that the slot check below can tell a kept item from a removed
        // one.
        ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_sword), 0, 3, true, true));
        CharacterItem* item = _inventory->GetCharacterItem(*_sword);
        item->VisibleObject = shown.Get();
        // Shown first, so that an inactive object afterwards means that the removal hid it.
        item->SetVisible(true);
        _network->Calls.clear();
        EXPECT_EQ(_inventory->RemoveItemIdentifierAmount(ItemIdentifier(_sword), 0, test.amount, test.drop, test.remove,
                                                         test.destroy),
                  test.removed)
            << test.name;
        _engine.Step();  // a destroy takes effect at the end of the frame
        EXPECT_EQ(_inventory->GetItemAmount(*_sword), test.left) << test.name;
        EXPECT_EQ(drops, test.drops) << test.name;
        EXPECT_EQ(_inventory->HasItem(*_sword), test.itemKept) << test.name;
        EXPECT_EQ(Slot(0), test.itemKept ? "sword" : "") << test.name;
        Engine::GameObject* alive = shown.Get();
        EXPECT_EQ(alive != nullptr, test.shownAlive) << test.name;
        if (alive) {
            EXPECT_EQ(alive->IsActiveSelf(), test.shownActive) << test.name;
        }
        // The network is told the amount asked for, not the amount removed: 9 in the fourth case,
        // and 0 in the last although nothing changes.
        EXPECT_EQ(_network->Calls, Calls{"RemoveItemIdentifierAmount " + Id("sword") + " 0 " +
                                         std::to_string(test.amount) + " " + (test.drop ? "true " : "false ") +
                                         (test.remove ? "true " : "false ") + (test.destroy ? "true" : "false")})
            << test.name;
        _inventory->RemoveAllItems(false);
        // Where the object outlived the removal, it is destroyed here so that it does not stay in
        // the scene for the next case.
        if (alive) Engine::GameObject::DestroyImmediate(*alive);
    }
}

TEST_F(InventoryOperations, TheLoadoutAndRemovingAllAreToldOnceAsThemselves) {
    int drops = 0;
    _sword->DropObject = [&drops](Engine::GameObject&) {
        ++drops;
        return nullptr;
    };
    // Only the sword's entry asks to be equipped; the arrows and the hat are just held.
    _inventory->DefaultLoadout = {{_sword, 1, true}, {_arrows, 20, false}, {_hat, 1, false}};
    _inventory->LoadDefaultLoadout();
    EXPECT_EQ(Slot(0), "sword");
    EXPECT_EQ(_inventory->GetItemAmount(*_arrows), 20);
    // Loading may announce the sword's equip or stay silent, but a "picked" or a "will" fails the
    // test.
    EXPECT_TRUE(_heard.empty() || _heard == (std::vector<std::string>{"equip sword 0"}));
    EXPECT_EQ(_network->Calls, Calls{"LoadDefaultLoadout"});

    _network->Calls.clear();
    _inventory->RemoveAllItems();
    // The counter sits in the sword's callback alone, so it is 1 however many items go. Called
    // without an argument, the removal drops; the other tests pass false to avoid that.
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(_inventory->CharacterItems().empty());
    EXPECT_EQ(_inventory->GetItemAmount(*_arrows), 0);
    EXPECT_EQ(Slot(0), "");
    EXPECT_EQ(_network->Calls, Calls{"RemoveAllItems"});
}

TEST_F(InventoryOperations, AnIdentifierIsEquippedAndUnequippedInASlotNow) {
    // Both are held but not equipped, so the equips below start from empty slots.
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_sword), -1, 1, true, false));
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_hat), -1, 1, true, false));
    _network->Calls.clear();
    _heard.clear();
    EXPECT_FALSE(_inventory->EquipItem(ItemIdentifier(_sword), 1, true)) << "the sword is for slot 0";
    EXPECT_TRUE(_inventory->EquipItem(ItemIdentifier(_sword), 0, true));
    // Returns true because the wanted state holds, but adds no event and no network call.
    EXPECT_TRUE(_inventory->EquipItem(ItemIdentifier(_sword), 0, true)) << "already there: nothing to tell";
    EXPECT_TRUE(_inventory->EquipItem(ItemIdentifier(_hat), 1, true));
    EXPECT_FALSE(_inventory->UnequipItem(ItemIdentifier(_hat), 0)) << "not the item in slot 0";
    EXPECT_TRUE(_inventory->UnequipItem(ItemIdentifier(_sword), 0));
    EXPECT_EQ(_heard, (std::vector<std::string>{"equip sword 0", "equip hat 1"})) << "immediate: no will-equip";
    // Six requests leave three calls: the two refusals and the repeated equip are not told. The
    // last word is true for an equip and false for an unequip.
    EXPECT_EQ(_network->Calls,
              (Calls{"EquipUnequipItem " + Id("sword") + " 0 true", "EquipUnequipItem " + Id("hat") + " 1 true",
                     "EquipUnequipItem " + Id("sword") + " 0 false"}));
}

TEST_F(InventoryOperations, AnItemForOneSlotStaysOneItemOfThatSlotWhateverThePickupNames) {
    // Slot 1 is not the sword's and -1 names none, yet each pickup lands on the same item in slot
    // 0 and the amounts add up to 3.
    for (const int slot : {1, -1, 0})
        ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_sword), slot, 1, true, true)) << slot;
    EXPECT_EQ(_inventory->CharacterItems().size(), 1u);
    EXPECT_EQ(Slot(0), "sword");
    EXPECT_EQ(Slot(1), "");
    EXPECT_EQ(_inventory->GetItemAmount(*_sword), 3);
}

TEST_F(InventoryOperations, ACatchUpSetsTheAmountNeverAddsToIt) {
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_arrows), -1, 3, true, false));
    // The repeated 5 tells setting from adding: starting at 3, adding would give 8 and then 13.
    // The 2 and the 0 show that the amount can also go down.
    for (const int amount : {5, 5, 2, 0}) {
        EXPECT_TRUE(_inventory->SetItemIdentifierAmount(ItemIdentifier(_arrows), -1, amount)) << amount;
        EXPECT_EQ(_inventory->GetItemAmount(*_arrows), amount);
    }
    // Setting 0 still creates the character item, so an item can be present with none of it held.
    EXPECT_TRUE(_inventory->SetItemIdentifierAmount(ItemIdentifier(_hat), -1, 0))
        << "none of a new item: its item only";
    EXPECT_TRUE(_inventory->HasItem(*_hat));
}

TEST_F(InventoryOperations, OutsideAmountsAndSlotsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_arrows), -1, 3, true, false));
    _network->Calls.clear();
    struct Case {
        const char* name;
        // Returns false when the operation is refused. A removal returns a count, so its cases
        // compare that with 0 to fit.
        std::function<bool()> run;
        const char* log;
    };
    const ItemIdentifier arrows(_arrows);
    for (const Case& test : {
             Case{"a pickup of 0", [&] { return _inventory->PickupItem(arrows, -1, 0, true, false); }, "at least 1"},
             Case{"a pickup of -5", [&] { return _inventory->PickupItem(arrows, -1, -5, true, false); }, "at least 1"},
             Case{"a pickup into slot 2", [&] { return _inventory->PickupItem(arrows, 2, 1, true, false); },
                  "slot 2 is neither -1 nor one of the inventory's"},
             Case{"a removal of -1",
                  [&] { return _inventory->RemoveItemIdentifierAmount(arrows, -1, -1, false, false, false) != 0; },
                  "cannot lose -1"},
             Case{"a removal from slot -2",
                  [&] { return _inventory->RemoveItemIdentifierAmount(arrows, -2, 1, false, false, false) != 0; },
                  "slot -2 is neither"},
             Case{"an amount set to -1", [&] { return _inventory->SetItemIdentifierAmount(arrows, -1, -1); },
                  "cannot be held -1 times"},
         }) {
        // Cleared for each case, or an earlier case with the same message could satisfy the check.
        _log.Clear();
        EXPECT_FALSE(test.run()) << test.name;
        EXPECT_TRUE(_log.Contains(Log::LogType::Error, test.log)) << test.name;
        EXPECT_EQ(_inventory->GetItemAmount(*_arrows), 3) << test.name;
    }
    // The record is not cleared inside the loop, so this covers all the refusals together.
    EXPECT_TRUE(_network->Calls.empty());
}

TEST_F(InventoryOperations, WhatModulesHoldCountsOnlyWhenAsked) {
    // The bow's module holds 4 arrows of its own beside the 6 picked up below: the plain count is
    // 6, and the count with modules is 6 + 4 = 10.
    auto bow = ItemWith<ShootableAction>("bow", [this](ShootableAction& a) {
        a.AmmoModuleGroup.AddModule().AmmoDefinition = _arrows;
        a.AmmoModuleGroup.GetModule(0)->RemainingCount = 4;
    });
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(bow), -1, 1, true, false));
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_arrows), -1, 6, true, false));
    EXPECT_EQ(_inventory->GetItemIdentifierAmount(ItemIdentifier(_arrows)), 6);
    EXPECT_EQ(_inventory->GetItemIdentifierAmount(ItemIdentifier(_arrows), true), 10);
}

}  // namespace
}  // namespace Platform::Character::Testing
