/*
 * Checks item sets, pickups and model switching on one character, with its inventory and set
 * manager added by the fixture. Equips, unequips and announced equips are written to a list in the
 * order they happen, which shows how a set is applied slot by slot. A set is checked as a whole
 * before it changes anything, so a refused one leaves the list empty. The world pickup is tested
 * by walking the character into a trigger, with input and physics stepped by the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ItemPickup.h"
#include "Platform/Character/ItemSetManager.h"
#include "Platform/Character/ModelManager.h"

namespace Platform::Character::Testing {
namespace {

std::shared_ptr<const ItemDefinition> Item(const std::string& id) {
    return std::make_shared<const ItemDefinition>(ItemDefinition{id, id});
}

// A rule that allows only its own item in slot 0.
class OnlyInFirstSlot final : public IItemSetRule {
public:
    explicit OnlyInFirstSlot(std::string id) : _id(std::move(id)) {}
    // Slots other than 0 accept anything, an empty slot included. In slot 0 a null item fails
    // before its id is read.
    bool DoesItemMatchRule(const ItemDefinition* item, int slot) const override {
        return slot != 0 || (item && item->Id == _id);
    }
    // Slot 0 has to be filled; the others may stay empty.
    bool CanSlotBeNull(int slot) const override { return slot != 0; }

private:
    std::string _id;
};

class Items : public CharacterWorld {
protected:
    // The character can be made in the initializer list because the base, with its engine and
    // scene, is already built by then.
    Items() : _c(MakeCharacter({5, 0, 5})) {
        _inventory = _c.Object->AddComponent<Inventory>();
        _sets = _c.Object->AddComponent<ItemSetManager>();
        _connections.push_back(_inventory->OnEquipItem([this](CharacterItem& item, int slot) {
            _calls.push_back("equip " + item.GetId() + " " + std::to_string(slot));
        }));
        _connections.push_back(_inventory->OnUnequipItem([this](CharacterItem& item, int slot) {
            _calls.push_back("unequip " + item.GetId() + " " + std::to_string(slot));
        }));
        _connections.push_back(_inventory->OnWillEquipItem([this](CharacterItem& item, int slot) {
            _calls.push_back("will " + item.GetId() + " " + std::to_string(slot));
        }));
    }
    std::string Slot(int slot) const {
        const CharacterItem* item = _inventory->GetActiveCharacterItem(slot);
        return item ? item->GetId() : "";
    }

    TestCharacter _c;
    Inventory* _inventory = nullptr;
    ItemSetManager* _sets = nullptr;
    std::shared_ptr<const ItemDefinition> _sword = Item("sword"), _shield = Item("shield"), _hat = Item("hat");
    std::vector<std::string> _calls;
    std::vector<Engine::EventConnection> _connections;
};

TEST_F(Items, ItemSetsEquipSlotBySlotByTheirIndex) {
    // An item has to be held before a set can equip it; these pickups equip nothing.
    for (const auto& item : {_sword, _shield, _hat})
        ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(item), -1, 1, true, false));
    // The group has no rules. An item's place in a set is its slot, so the second set wants the
    // hat in slot 0 and nothing in slot 1.
    _sets->Groups.push_back(ItemSetGroup{{}, {ItemSet{{_sword, _shield}}, ItemSet{{_hat, nullptr}}}});
    // The index is -1 while no set of the group is active.
    EXPECT_EQ(_sets->GetActiveItemSetIndex(0), -1);

    ASSERT_TRUE(_sets->EquipItemSet(0, 0));
    EXPECT_EQ(Slot(0), "sword");
    EXPECT_EQ(Slot(1), "shield");
    EXPECT_EQ(_sets->GetActiveItemSetIndex(0), 0);

    _calls.clear();
    ASSERT_TRUE(_sets->EquipItemSet(0, 1));
    EXPECT_EQ(Slot(0), "hat");
    EXPECT_EQ(Slot(1), "") << "the set's empty slot empties it";
    // Slot 0 is finished, old item out and new one in, before slot 1 is touched.
    EXPECT_EQ(_calls, (std::vector<std::string>{"unequip sword 0", "equip hat 0", "unequip shield 1"}));
    EXPECT_EQ(_sets->GetActiveItemSetIndex(0), 1);

    _sets->UnequipItemSet(0);
    EXPECT_EQ(Slot(0), "");
    EXPECT_EQ(_sets->GetActiveItemSetIndex(0), -1);
}

TEST_F(Items, ASetTheRulesOrTheInventoryCannotHoldChangesNothing) {
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_sword), -1, 1, true, false));
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_hat), -1, 1, true, false));
    // Only the first set can be equipped. The second has the hat where the rule wants the sword,
    // the third needs a shield that was not picked up, and the fourth leaves slot 0 empty.
    _sets->Groups.push_back(ItemSetGroup{
        {std::make_shared<OnlyInFirstSlot>("sword")},
        {ItemSet{{_sword, nullptr}}, ItemSet{{_hat, nullptr}}, ItemSet{{_sword, _shield}}, ItemSet{{nullptr, _hat}}}});
    // Starts from a valid set, so that a refusal has something it could have disturbed.
    ASSERT_TRUE(_sets->EquipItemSet(0, 0));
    _calls.clear();
    struct Case {
        const char* name;
        int group, set;
    };
    for (const Case test :
         {Case{"the rule wants the sword in slot 0", 0, 1}, Case{"no shield held", 0, 2},
          Case{"slot 0 may not be empty", 0, 3}, Case{"no such set", 0, 9}, Case{"no such group", 4, 0}}) {
        EXPECT_FALSE(_sets->EquipItemSet(test.group, test.set)) << test.name;
        EXPECT_EQ(Slot(0), "sword") << test.name;
        EXPECT_EQ(_sets->GetActiveItemSetIndex(0), 0) << test.name;
    }
    // Not even a passing change is allowed: an unequip followed by an equip back would leave the
    // same slots but show up here.
    EXPECT_TRUE(_calls.empty());
}

TEST_F(Items, PickupsStackAndForcedEquipsAnnounceTheEquipWhenNotImmediate) {
    // Amounts of the same item add up, 2 + 3 = 5, without equipping it.
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_sword), -1, 2, true, false));
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_sword), -1, 3, true, false));
    EXPECT_EQ(_inventory->GetItemAmount(*_sword), 5);
    EXPECT_EQ(Slot(0), "") << "not equipped without being asked";
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(_hat), 1, 1, false, true));
    // With immediate off, the equip is announced before it happens.
    EXPECT_EQ(_calls, (std::vector<std::string>{"will hat 1", "equip hat 1"}));
    EXPECT_FALSE(_inventory->PickupItem(ItemIdentifier(_shield), -1, 0, true, false));
    EXPECT_FALSE(_inventory->EquipItem(*_shield, 0, true)) << "not held";
    EXPECT_FALSE(_inventory->EquipItem(*_sword, 2, true)) << "no such slot";
}

TEST_F(Items, APickupIsTakenByTheCharactersBodyOnly) {
    // A child collider one metre ahead of the character, there to touch the trigger before the
    // body does.
    Engine::GameObject& hand = _scene->CreateGameObject("Hand");
    hand.GetTransform().SetParent(&_c.Object->GetTransform(), false);
    hand.GetTransform().SetLocalPosition({0, 1, 1.0f});
    hand.AddComponent<Physics::SphereCollider>()->SetRadius(0.1f);

    Engine::GameObject& lying = _scene->CreateGameObject("Pickup");
    lying.GetTransform().SetPosition({9, 1, 5});
    // Centred on x = 9 and 0.5 wide, the trigger begins at x = 8.75. It spans z from 3 to 7, so a
    // walk along z = 5 runs into it.
    auto* trigger = lying.AddComponent<Physics::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({0.5f, 2, 4});
    auto* pickup = lying.AddComponent<ItemPickup>();
    pickup->Items.push_back({_sword, 1});

    // The hand reaches the trigger first; only the body takes the item.
    _look.Direction = {1, 0, 0};
    _c.Input->SetSource(&_inputSource);
    _inputSource.SetAxis("Vertical", 1);
    // At x = 8.8 the hand's centre is past the trigger's near face, while the body is still about
    // a metre behind.
    ASSERT_TRUE(_engine.StepUntil([&] { return hand.GetTransform().GetPosition().x > 8.8f; }, 200));
    EXPECT_FALSE(_inventory->HasItem(*_sword)) << "the hand's collider is not the body";
    ASSERT_TRUE(_engine.StepUntil([&] { return _inventory->HasItem(*_sword); }, 100));
    EXPECT_FALSE(lying.IsActiveSelf());
    EXPECT_FALSE(pickup->DoPickup(*_c.Object, -1, true, false)) << "taken once";
}

TEST_F(Items, TheModelManagerShowsOneModelAndForgetsDestroyedOnes) {
    auto* models = _c.Object->AddComponent<ModelManager>();
    Engine::GameObject& boy = _scene->CreateGameObject("Boy");
    Engine::GameObject& girl = _scene->CreateGameObject("Girl");
    models->AddModel(boy);
    models->AddModel(girl);
    // The first model added becomes the active one without a switch.
    EXPECT_EQ(models->GetActiveModel(), &boy);
    std::vector<std::pair<Engine::GameObject*, bool>> switched;
    auto heard =
        models->OnSwitchModels([&switched](Engine::GameObject& m, bool server) { switched.emplace_back(&m, server); });

    models->SwitchCharacterModel(girl, true);
    EXPECT_EQ(models->GetActiveModel(), &girl);
    EXPECT_FALSE(boy.IsActiveSelf());
    EXPECT_TRUE(girl.IsActiveSelf());
    // Switching to the model already shown is not announced, so the list below holds the first
    // switch alone.
    models->SwitchCharacterModel(girl, false);
    EXPECT_EQ(switched, (std::vector<std::pair<Engine::GameObject*, bool>>{{&girl, true}}));

    // Destroyed at once, so the checks need no engine step. The other model stays in the list but
    // does not take over as the active one.
    Engine::GameObject::DestroyImmediate(girl);
    EXPECT_EQ(models->GetActiveModel(), nullptr) << "the reference knows its object is gone";
    EXPECT_EQ(models->GetModels(), std::vector<Engine::GameObject*>{&boy});
}

}  // namespace
}  // namespace Platform::Character::Testing
