/*
 * Drives damage into health, first by direct calls and then through a melee swing, and compares
 * the health left with fixed numbers. A processor stands between a swing and its target: it may
 * change the damage data and hands the data on to the target itself. The steps inside a test build
 * on one another, so an expected health depends on the hits before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "ItemFixture.h"

namespace Platform::Character::Testing {
namespace {

// Doubles what passes through it.
class Doubling final : public DamageProcessor {
public:
    // Changes the data in place and then delivers it: the hit reaches the target through this
    // call, so a processor that leaves it out deals nothing. A hit of 10 arrives as 20.
    void Process(DamageData& data, IDamageTarget& target) override {
        data.Amount *= 2;
        target.Damage(data);
    }
};

class DamagePipeline : public ItemWorld {};

TEST_F(DamagePipeline, HealthTakesHitsUntilItsDeathAndHealsOnlyTheLiving) {
    // Starts at 30. The rows below share this target, so their order matters: 30 - 10 = 20, then
    // 20 + 5 = 25, then 25 + 500 stops at 100.
    Health& life = AddTarget({15, 1, 15}, 30);
    std::vector<float> heard;
    int deaths = 0;
    auto hit = life.OnDamage([&heard](const DamageData& data) { heard.push_back(data.Amount); });
    auto died = life.OnDeath([&deaths](const DamageData&) { ++deaths; });
    struct Step {
        const char* name;
        float damage, heal;
        float health;
        bool alive, healed;
    };
    for (const Step step : {
             Step{"a hit", 10, 0, 20, true, false},
             Step{"a heal", 0, 5, 25, true, true},
             Step{"a heal past the maximum stops there", 0, 500, 100, true, true},
             Step{"a heal when full changes nothing", 0, 1, 100, true, false},
             Step{"nothing for a non-finite hit", std::numeric_limits<float>::quiet_NaN(), 0, 100, true, false},
             Step{"nothing for a negative hit", -5, 0, 100, true, false},
             Step{"nothing for a negative heal", 0, -5, 100, true, false},
             Step{"the killing hit", 150, 0, 0, false, false},
             Step{"the dead take no more", 10, 0, 0, false, false},
             Step{"nor heal", 0, 10, 0, false, false},
         }) {
        DamageData data;
        data.Amount = step.damage;
        // A zero in the table means that the call is not made, so a row tests either a hit or a
        // heal.
        if (step.damage != 0) life.Damage(data);
        const bool healed = step.heal != 0 && life.Heal(step.heal);
        EXPECT_EQ(HealthOf(life), step.health) << step.name;
        EXPECT_EQ(life.IsAlive(), step.alive) << step.name;
        EXPECT_EQ(healed, step.healed) << step.name;
    }
    // Refused hits are not announced, nor are hits on the dead. The killing hit is heard as its
    // full 150, though only 100 health was left.
    EXPECT_EQ(heard, (std::vector<float>{10, 150}));
    EXPECT_EQ(deaths, 1);
}

TEST_F(DamagePipeline, AHitGoesThroughTheAttackersNamedProcessorElseItsFirstElseThePlainOne) {
    MeleeAction& sword = Equip<MeleeAction>(ItemWith<MeleeAction>("sword", [](MeleeAction& a) {
        a.DamageAmount = 10;
        a.AttackModuleGroup.AddModule();
    }));
    Health& target = AddTarget({5, 1, 6.6f});
    EXPECT_TRUE(sword.UseItem());
    EXPECT_EQ(HealthOf(target), 90) << "no processor module: the plain processor";

    auto* processors = _c.Object->AddComponent<DamageProcessorModule>();
    processors->Processors = {std::make_shared<Doubling>(), std::make_shared<DamageProcessor>()};
    EXPECT_TRUE(sword.UseItem());
    // Takes 10 doubled from the 90 left by the first swing.
    EXPECT_EQ(HealthOf(target), 70) << "the first";
    // Asks for the second processor, because a fallback to the first would go unnoticed if the
    // first were asked for.
    EXPECT_EQ(&processors->GetProcessor(processors->Processors[1].get()), processors->Processors[1].get());

    DamageData refused;
    refused.Amount = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(DamageProcessorModule::Deal(refused, target, *processors->Processors[0]));
    refused.Amount = 0;
    EXPECT_FALSE(DamageProcessorModule::Deal(refused, target, *processors->Processors[0]));
    EXPECT_EQ(HealthOf(target), 70);
}

TEST_F(DamagePipeline, ASwingNeverHurtsItsOwnCharacter) {
    _c.Object->AddComponent<AttributeManager>()->AddAttribute("Health", 50, 0, 50);
    _c.Object->AddComponent<Health>();
    MeleeAction& sword = Equip<MeleeAction>(
        ItemWith<MeleeAction>("sword", [](MeleeAction& a) { a.AttackModuleGroup.AddModule().Reach = 0; }));
    // The use has to succeed, or the unchanged health below would say nothing about the swing.
    EXPECT_TRUE(sword.UseItem());
    EXPECT_EQ(_c.Object->GetComponent<AttributeManager>()->GetAttribute("Health")->GetValue(), 50);
}

}  // namespace
}  // namespace Platform::Character::Testing
