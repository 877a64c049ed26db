/*
 * Runs one stat through a chain of changes and checks the value and the returned flag, which tells
 * whether a change was stored.
 */
#include <gtest/gtest.h>

#include "game/character/Attributes/EntityStat.h"

namespace Game::Character {
namespace {

enum class TestStat { Health = 0 };

TEST(EntityStat, StaysInItsRangeAndReportsOnlyRealChanges) {
    // The stat starts at 8, regenerates by 1 and is kept within 0 to 10.
    auto definition =
        std::make_shared<StatDefinition<TestStat>>(StatDefinition<TestStat>{TestStat::Health, 8, 1, 0, 10});
    EntityStat<TestStat> stat(definition);
    EXPECT_FLOAT_EQ(stat.CurrentValue(), 8);
    struct Step {
        const char* Name;
        bool Regenerate;
        float Delta;
        bool Stored;
        float After;
    };
    // The steps build on each other: 8 + 1 = 9, 9 + 5 is cut to 10, and 10 - 20 is cut to 0.
    const Step steps[] = {
        {"regenerates", true, 0, true, 9},
        {"up to the maximum", false, 5, true, 10},
        {"at the maximum", true, 0, false, 10},
        {"about nothing", false, 1e-7f, false, 10},
        {"down past the minimum", false, -20, true, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        EXPECT_EQ(step.Regenerate ? stat.Regenerate() : stat.ModifyCurrentValue(step.Delta), step.Stored);
        EXPECT_FLOAT_EQ(stat.CurrentValue(), step.After);
    }
    stat.SetCurrentValue(-3);
    EXPECT_FLOAT_EQ(stat.CurrentValue(), 0);
}

}  // namespace
}  // namespace Game::Character
