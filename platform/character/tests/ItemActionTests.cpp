/*
 * Checks how item actions run their modules and what they tell the session. The tests fill an
 * action with modules in a lambda, equip the item through the fixture and use it, then compare the
 * target's health and the calls the fake network character wrote down, in order. A module call
 * starts with the slot and carries the group id third, so "0/0/4 3" means group 4 of an item in
 * slot 0, run with mask 3. Equipping clears the record, so a test that uses an item again without
 * equipping has to clear it by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "Platform/Character/ImpactCallbackContext.h"
#include "Platform/Character/ItemObjectPool.h"
#include "Platform/Character/Use.h"
#include "Platform/Engine/MeshRenderer.h"

namespace Platform::Character::Testing {
namespace {

using Calls = std::vector<std::string>;

// An impact module that writes its id down when it runs.
class RecordingImpact final : public MeleeImpactModule {
public:
    // Keeps a reference to the caller's vector, so the vector must outlive the last run of the
    // module. The tests declare it before they build the item.
    explicit RecordingImpact(std::vector<int>& ran) : _ran(ran) {}
    void OnImpact(ImpactCallbackContext&) override { _ran.push_back(ID); }

private:
    std::vector<int>& _ran;
};

class ItemActions : public ItemWorld {};

// An id picks its mask bit by wrapping at 32: 33 lands on bit 1 beside id 1, and -1 wraps round to
// bit 31. Ids that share a bit can't be told apart by a mask, so mask 2 runs both 1 and 33.
TEST_F(ItemActions, AMaskSelectsModulesByTheBitOfTheirIdModThirtyTwo) {
    std::vector<int> ran;
    MeleeAction& sword = Equip<MeleeAction>(ItemWith<MeleeAction>("sword", [&ran](MeleeAction& action) {
        for (const int id : {0, 1, 33, -1}) action.ImpactModuleGroup.AddModule<RecordingImpact>(ran).ID = id;
        action.ImpactModuleGroup.AddModule<RecordingImpact>(ran);  // no id: its place, 4
    }));
    struct Case {
        const char* name;
        std::int32_t mask;
        std::vector<int> ran;
    };
    for (const Case& test : {
             // The int32 minimum has bit 31 alone set, and -1 has all 32 set, so the mask has to
             // be read as bits and not as a signed amount.
             Case{"mask 0 runs none", 0, {}},
             Case{"mask 1 runs id 0 alone", 1, {0}},
             Case{"bit 1 is id 1 and id 33", 2, {1, 33}},
             Case{"bit 31 is id -1", std::numeric_limits<std::int32_t>::min(), {-1}},
             Case{"bit 4 is the module placed fifth", 16, {4}},
             Case{"every bit runs all in the group's order", -1, {0, 1, 33, -1, 4}},
         }) {
        // The modules append to this one vector across the cases, so it is emptied before each
        // run.
        ran.clear();
        // The group only picks the modules and hands them over in its own order; running them is
        // left to the callback.
        sword.ImpactModuleGroup.ForEachInvoked(test.mask, [&](MeleeImpactModule& module) {
            ImpactCallbackContext context;
            module.OnImpact(context);
        });
        EXPECT_EQ(ran, test.ran) << test.name;
    }

    // With 33 disabled, bit 1 stays in the enabled mask because id 1 still holds it. The expected
    // mask is therefore bits 0, 1, 4 and 31, from ids 0, 1, 4 and -1. Looking a module up by id
    // ignores whether it is enabled.
    sword.ImpactModuleGroup.GetModuleByID(33)->SetEnabled(false);
    EXPECT_EQ(sword.ImpactModuleGroup.GetModuleByID(33)->ID, 33) << "found by id while disabled";
    EXPECT_EQ(sword.ImpactModuleGroup.EnabledMask(), 1 | 2 | 16 | std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(sword.ImpactModuleGroup.GetModuleByID(7), nullptr);
}

TEST_F(ItemActions, GroupsAndActionsAreFoundByTheIdsTheirContentGives) {
    auto definition = ItemWith<MeleeAction>("sword", [](MeleeAction&) {});
    // Replaces the builder that ItemWith installed, so the item gets three actions in place of
    // one. The first and third have no id set and take their places, 0 and 2; the second is given
    // 7.
    definition->BuildCharacterItem = [](CharacterItem& item) {
        item.AddItemAction<MeleeAction>();
        item.AddItemAction<MagicAction>().ID = 7;
        item.AddItemAction<ThrowableAction>();
    };
    Equip<MeleeAction>(definition);
    const CharacterItem& item = *_inventory->GetActiveCharacterItem(0);
    ASSERT_NE(item.GetItemAction(0), nullptr);
    ASSERT_NE(item.GetItemAction(7), nullptr);
    EXPECT_NE(dynamic_cast<ThrowableAction*>(item.GetItemAction(2)), nullptr) << "placed third";
    // The second action has id 7, so its place, 1, finds nothing: lookup goes by id and not by
    // index.
    EXPECT_EQ(item.GetItemAction(1), nullptr);

    auto& melee = dynamic_cast<MeleeAction&>(*item.GetItemAction(0));
    struct Case {
        int id;
        const ActionModuleGroupBase* group;
    };
    // The two groups common to usable actions come first, as 0 and 1, and the melee groups follow
    // from 2. An id past the last group or below zero gives null. These are the group numbers seen
    // in the recorded session calls.
    for (const Case test : {Case{0, &melee.EffectsModuleGroup}, Case{1, &melee.AttributeModifierModuleGroup},
                            Case{2, &melee.AttackModuleGroup}, Case{3, &melee.AttackEffectModuleGroup},
                            Case{4, &melee.ImpactModuleGroup}, Case{5, nullptr}, Case{-1, nullptr}})
        EXPECT_EQ(melee.GetModuleGroup(test.id), test.group) << test.id;
    auto& magic = dynamic_cast<MagicAction&>(*item.GetItemAction(7));
    EXPECT_EQ(magic.GetModuleGroup(3), &magic.CastEffectModuleGroup);
}

// The table pairs an item with a way to use it, the exact calls the session should hear and the
// health left on a target that starts at 100. Nothing is equipped while the table is built; the
// lambdas run later, in the loop.
TEST_F(ItemActions, EachKindsUseRunsItsEnabledModulesAndThenTellsTheSession) {
    Engine::GameObject& held = _scene->CreateGameObject("Held");
    auto* renderer = held.AddComponent<Engine::MeshRenderer>();
    auto ammo = Plain("rounds");
    struct Case {
        const char* name;
        std::shared_ptr<ItemDefinition> item;
        int amount;
        // Takes the base action so that one table can hold all kinds; a case that needs more of
        // its own kind casts down inside its lambda.
        std::function<void(UsableAction&)> use;
        Calls calls;
        float targetHealth;
    };
    const Case cases[] = {
        {"a melee swing hits what is in reach",
         ItemWith<MeleeAction>("sword",
                               [](MeleeAction& a) {
                                   a.DamageAmount = 25;
                                   a.AttackModuleGroup.AddModule();
                                   a.AttackEffectModuleGroup.AddModule();
                                   // Attack effects are reported one module at a time, so this
                                   // disabled module must leave no call of its own. Only the
                                   // "0/0/3/0" of the first one is expected.
                                   a.AttackEffectModuleGroup.AddModule().SetEnabled(false);
                                   a.ImpactModuleGroup.AddModule();
                                   a.ImpactModuleGroup.AddModule().SetEnabled(false);
                                   // Shares bit 1 with the disabled module placed second, whose id
                                   // is 1. The mask sent is still 3: bit 0 from the first module
                                   // and bit 1 from this one.
                                   a.ImpactModuleGroup.AddModule().ID = 33;
                               }),
         1,
         [](UsableAction& a) { EXPECT_TRUE(a.UseItem()); },
         {"InvokeMeleeImpactModules 0/0/4 3", "InvokeMeleeAttackModule 0/0/2/0",
          "InvokeMeleeAttackEffectModule 0/0/3/0"},
         75},
        {"a shot, then a dry fire from the empty clip, then a reload",
         ItemWith<ShootableAction>("bow",
                                   [ammo](ShootableAction& a) {
                                       a.DamageAmount = 30;
                                       a.AmmoModuleGroup.AddModule().AmmoDefinition = ammo;
                                       a.AmmoModuleGroup.GetModule(0)->RemainingCount = 5;
                                       auto& clip = a.ClipModuleGroup.AddModule();
                                       clip.ClipSize = 3;
                                       // One round in the clip makes the first use a shot and the
                                       // second a dry fire. The reload then fills the empty clip
                                       // to its size of 3 from the 5 in reserve, which leaves 2.
                                       clip.ClipRemaining = 1;
                                       a.ReloaderModuleGroup.AddModule();
                                       a.FireEffectsModuleGroup.AddModule();
                                       a.DryFireEffectsModuleGroup.AddModule();
                                       a.ImpactModuleGroup.AddModule();
                                   }),
         1,
         [](UsableAction& a) {
             auto& bow = dynamic_cast<ShootableAction&>(a);
             EXPECT_TRUE(bow.UseItem());
             // A dry fire counts as a use and returns true as well, but hits nothing: the target
             // ends at 70, one shot of 30 below 100.
             EXPECT_TRUE(bow.UseItem());
             bow.Reload(true);
             EXPECT_EQ(bow.GetClip()->ClipRemaining, 3);
             EXPECT_EQ(bow.AmmoModuleGroup.GetModule(0)->RemainingCount, 2);
         },
         {"InvokeShootableFireEffectModules 0/0/5 1", "InvokeShootableImpactModules 0/0/7 1",
          "InvokeShootableDryFireEffectModules 0/0/6 1", "StartItemReload 0/0/4/0", "ReloadItem 0/0/4/0 true",
          "ItemReloadComplete 0/0/4/0 true false"},
         70},
        {"a throw hides the held object, uses one and shows the next",
         ItemWith<ThrowableAction>("stone",
                                   [&held](ThrowableAction& a) {
                                       a.ThrowEffectModuleGroup.AddModule();
                                       // The held object's renderer is switched off by the throw
                                       // and on again once one item has been taken, because one of
                                       // the two is left to show.
                                       a.ObjectSpawnModuleGroup.AddModule().HeldObject = &held;
                                   }),
         2,
         [renderer](UsableAction& a) {
             EXPECT_TRUE(a.UseItem());
             // The item has no number of its own, so the removal is reported under the hash of its
             // id text, and the stack drops from 2 to 1.
             EXPECT_EQ(a.GetCharacterItem().GetAmount(), 1);
             EXPECT_TRUE(renderer->IsEnabled());
         },
         {"InvokeThrowableEffectModules 0/0/2 1", "EnableThrowableObjectMeshRenderers 0/0/3/0 false",
          "RemoveItemIdentifierAmount " + std::to_string(StableItemId("stone")) + " 0 1 false false false",
          "EnableThrowableObjectMeshRenderers 0/0/3/0 true"},
         100},
        {"a spell begins, casts through its states, hits and ends",
         ItemWith<MagicAction>("wand",
                               [](MagicAction& a) {
                                   a.DamageAmount = 40;
                                   a.BeginEndModuleGroup.AddModule();
                                   // Id 1 puts this module on bit 1, so its mask is 2 while the
                                   // other spell groups send 1. The number after the mask steps
                                   // through 0, 1 and 2 as the cast goes on, and the impact is
                                   // reported between 1 and 2.
                                   a.CastEffectModuleGroup.AddModule().ID = 1;
                                   a.ImpactModuleGroup.AddModule();
                               }),
         1,
         [](UsableAction& a) { EXPECT_TRUE(a.UseItem()); },
         {"InvokeMagicBeginEndModules 0/0/2 1 true", "InvokeMagicCastEffectsModules 0/0/3 2 0",
          "InvokeMagicCastEffectsModules 0/0/3 2 1", "InvokeMagicImpactModules 0/0/4 1",
          "InvokeMagicCastEffectsModules 0/0/3 2 2", "InvokeMagicBeginEndModules 0/0/2 1 false"},
         60},
        {"generic effects and an attribute toggle",
         ItemWith<UsableAction>("lantern",
                                [](UsableAction& a) {
                                    a.EffectsModuleGroup.AddModule();
                                    auto& toggle = a.AttributeModifierModuleGroup.AddModule();
                                    toggle.AttributeName = "Luck";
                                    toggle.AttributeChange = 5;
                                }),
         1,
         [this](UsableAction& a) {
             EXPECT_TRUE(a.UseItem());
             a.SetAttributeModifiersOn(true);
             // Turning the modifier on twice must neither add the change twice nor tell the
             // session again: Luck goes from 10 to 15 and not to 20, and one "true" call is
             // recorded before the "false" one.
             a.SetAttributeModifiersOn(true);
             EXPECT_EQ(_c.Object->GetComponent<AttributeManager>()->GetAttribute("Luck")->GetValue(), 15);
             a.SetAttributeModifiersOn(false);
         },
         {"InvokeGenericEffectModule 0/0/0/0", "InvokeUseAttributeModifierToggleModule 0/0/1/0 true",
          "InvokeUseAttributeModifierToggleModule 0/0/1/0 false"},
         100},
    };
    // Has to be on the character before the loop, because the lantern case reads Luck back through
    // it.
    _c.Object->AddComponent<AttributeManager>()->AddAttribute("Luck", 10, 0, 100);
    for (const Case& test : cases) {
        // The target's box is 1 m deep, so its near face stands at z = 6.1, 1.1 m in front of the
        // character at z = 5.
        Health& target = AddTarget({5, 1, 6.6f});
        UsableAction& action = Equip(test.item, test.amount);
        test.use(action);
        EXPECT_EQ(_network->Calls, test.calls) << test.name;
        EXPECT_EQ(HealthOf(target), test.targetHealth) << test.name;
        Engine::GameObject::DestroyImmediate(target.GetGameObject());
        // Empties slot 0 for the next case. Whatever this adds to the record is cleared by the
        // next Equip, and the action reference must not be used after it.
        _inventory->RemoveAllItems(false);
    }
}

// Ownership and authority are separate questions. The owner runs the impact modules and reports
// the hit; the server takes the health. A host is both and does both, while a peer that is neither
// does neither. The attack module call is recorded in all four roles.
TEST_F(ItemActions, OnlyTheOwnerTellsItsHitsAndOnlyTheDecidingPeerDealsTheirDamage) {
    auto* info = _c.Object->AddComponent<FakeNetworkInfo>();
    std::vector<int> ran;
    auto sword = ItemWith<MeleeAction>("sword", [&ran](MeleeAction& a) {
        a.AttackModuleGroup.AddModule();
        a.ImpactModuleGroup.AddModule<RecordingImpact>(ran);
    });
    // Equipped once and used in all four cases, so only the network flags and the target change
    // between swings.
    MeleeAction& action = Equip<MeleeAction>(sword);
    struct Case {
        const char* name;
        bool server, owner;
        float health;
        bool impactsHere;
    };
    // No damage is set on this action, so a health of 90 shows a default hit of 10.
    for (const Case test :
         {Case{"the owner's client copy", false, true, 100, true}, Case{"the server's copy", true, false, 90, false},
          Case{"a host's own character", true, true, 90, true},
          Case{"another client's copy", false, false, 100, false}}) {
        info->Server = test.server;
        info->LocalPlayer = test.owner;
        Health& target = AddTarget({5, 1, 6.6f});
        ran.clear();
        // No Equip happens inside the loop, so the calls of the case before have to be dropped
        // here.
        _network->Calls.clear();
        EXPECT_TRUE(action.UseItem()) << test.name;
        EXPECT_EQ(HealthOf(target), test.health) << test.name;
        EXPECT_EQ(ran, test.impactsHere ? std::vector<int>{0} : std::vector<int>{}) << test.name;
        Calls calls;
        if (test.impactsHere) calls.push_back("InvokeMeleeImpactModules 0/0/4 1");
        calls.push_back("InvokeMeleeAttackModule 0/0/2/0");
        EXPECT_EQ(_network->Calls, calls) << test.name;
        Engine::GameObject::DestroyImmediate(target.GetGameObject());
    }
}

TEST_F(ItemActions, AnItemIsUsedOnlyEquippedAndByALivingCharacter) {
    _c.Object->AddComponent<AttributeManager>()->AddAttribute("Health", 10, 0, 10);
    auto* life = _c.Object->AddComponent<Health>();
    MeleeAction& action =
        Equip<MeleeAction>(ItemWith<MeleeAction>("sword", [](MeleeAction& a) { a.AttackModuleGroup.AddModule(); }));
    _inventory->UnequipItem(0);
    _network->Calls.clear();
    EXPECT_FALSE(action.UseItem()) << "not equipped";
    // Equips the sword again so that the refusal below can come only from the character's death
    // and not from the empty slot.
    ASSERT_TRUE(_inventory->EquipItem(action.GetCharacterItem().GetItemIdentifier(), 0, true));
    DamageData hit;
    // Equal to the character's whole health of 10, so a single hit kills it.
    hit.Amount = 10;
    life->Damage(hit);
    // Drops what equipping and dying may have recorded, so the final check covers the refused use
    // alone.
    _network->Calls.clear();
    EXPECT_FALSE(action.UseItem()) << "dead";
    EXPECT_TRUE(_network->Calls.empty());
}

TEST_F(ItemActions, StreamsAndContextsGoBackToThePoolOnEveryPathAndAreMadeOnce) {
    ItemObjectPool& pool = ItemObjectPool::Current();
    UsableAction& melee = Equip(ItemWith<MeleeAction>("sword", [](MeleeAction& a) {
        a.AttackModuleGroup.AddModule();
        a.ImpactModuleGroup.AddModule();
    }));
    UsableAction& shot = Equip(ItemWith<ShootableAction>(
        "bow",
        [](ShootableAction& a) {
            a.ClipModuleGroup.AddModule().ClipRemaining = 5;
            a.ImpactModuleGroup.AddModule();
        },
        1));
    // Goes into slot 1 like the bow, so the two take turns there and the round equips whichever it
    // needs next. The sword keeps slot 0 and needs no switching.
    UsableAction& spell = Equip(ItemWith<MagicAction>(
        "wand", [](MagicAction& a) { a.ImpactModuleGroup.AddModule(); }, 1));
    // Hits and misses, a shot and an empty clip's dry fire, a spell that hits and one
    // that finds nothing.
    const auto round = [&] {
        Health& target = AddTarget({5, 1, 6.6f});
        EXPECT_TRUE(melee.UseItem());
        // An ASSERT inside the lambda leaves only the lambda when it fails; the test itself goes
        // on after the call.
        ASSERT_TRUE(_inventory->EquipItem(shot.GetCharacterItem().GetItemIdentifier(), 1, true));
        EXPECT_TRUE(shot.UseItem());
        // Emptying the clip by hand sends the next use down the dry fire path, which must give
        // back what it borrowed too.
        dynamic_cast<ShootableAction&>(shot).GetClip()->ClipRemaining = 0;
        EXPECT_TRUE(shot.UseItem());
        ASSERT_TRUE(_inventory->EquipItem(spell.GetCharacterItem().GetItemIdentifier(), 1, true));
        EXPECT_TRUE(spell.UseItem());
        Engine::GameObject::DestroyImmediate(target.GetGameObject());
        // Brings physics up to date after the target is gone, so the two uses below run without
        // it. Both still return true, since a miss is a use.
        _physics->SyncTransforms();
        EXPECT_TRUE(melee.UseItem());
        EXPECT_TRUE(spell.UseItem());
        // Checked at the end of the round, when no use is under way, so a borrow still counted
        // here was not given back on one of the paths above.
        EXPECT_EQ(pool.Outstanding(), 0u);
    };
    round();
    // The first round may create objects and the second may not. The check that something was made
    // keeps the comparison from passing on a pool that was never used.
    const std::size_t warm = pool.Created();
    EXPECT_GT(warm, 0u);
    round();
    EXPECT_EQ(pool.Created(), warm) << "a warm pool makes nothing";

    Pooled<MagicUseDataStream> stream = pool.Get<MagicUseDataStream>();
    ASSERT_NE(stream->CastData, nullptr) << "a borrowed magic stream has cast data";
    stream->CastData->CastID = 9;
    // Gives the stream back with CastID still 9, so the next borrow shows whether old values are
    // wiped.
    stream.reset();
    EXPECT_EQ(pool.Get<MagicUseDataStream>()->CastData->CastID, 0u) << "a borrow forgets the last use";
    Pooled<MeleeImpactCallbackContext> context = pool.Get<MeleeImpactCallbackContext>();
    EXPECT_NE(context->Collision, nullptr);
    EXPECT_NE(context->ImpactDamage, nullptr);
}

TEST_F(ItemActions, ThePlayersUseButtonSwingsTheSlotsItemForOneFrame) {
    Use& use = _c.Locomotion->AddItemAbility<Use>();
    _c.Input->SetSource(&_inputSource);
    Health& target = AddTarget({5, 1, 6.6f});
    _inputSource.Press("Fire");
    _engine.Step();
    _inputSource.NextFrame();
    EXPECT_FALSE(use.IsActive()) << "nothing usable in slot 0";
    // Lets go of the button so that the press after equipping counts as a new one.
    _inputSource.Release("Fire");

    Equip<MeleeAction>(ItemWith<MeleeAction>("sword", [](MeleeAction& a) {
        a.DamageAmount = 15;
        a.AttackModuleGroup.AddModule();
    }));
    _inputSource.Press("Fire");
    _engine.Step();
    _inputSource.NextFrame();
    EXPECT_EQ(HealthOf(target), 85);
    EXPECT_EQ(_network->Calls, Calls{"InvokeMeleeAttackModule 0/0/2/0"});
    // The button is still down in this step. The ability has ended all the same, and the health
    // stays at 85, one hit of 15.
    _engine.Step();
    EXPECT_FALSE(use.IsActive()) << "one frame long";
    EXPECT_EQ(HealthOf(target), 85) << "one swing a press";
}

}  // namespace
}  // namespace Platform::Character::Testing
