/*
 * Checks a character's named, bounded numbers: clamping, announcements, refusals and regeneration
 * over time. The fixture creates one attribute with value 50 in the range 0 to 100 and records
 * each value its manager announces. Tests change the attribute directly and compare its value with
 * that record, which shows whether a change was stored or merely asked for. Regeneration depends
 * on the stepped engine and does not advance between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "Platform/Character/AttributeManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Character {
namespace {

class Attributes : public ::testing::Test {
protected:
    Attributes() {
        _engine.Get().Scenes().RegisterScene("Scenes/Attributes.scene", [](Engine::Scene&) {});
        Engine::Scene& scene = _engine.Get().Scenes().LoadScene("Scenes/Attributes.scene");
        _manager = scene.CreateGameObject("Character").AddComponent<AttributeManager>();
        _energy = _manager->AddAttribute("Energy", 50, 0, 100);
        _updates = _manager->OnAttributeUpdateValue([this](Attribute& a) { _heard.push_back(a.GetValue()); });
    }

    Platform::Testing::ScopedRecordingLogHandler _log;
    Platform::Testing::SteppedEngine _engine;
    AttributeManager* _manager = nullptr;
    Attribute* _energy = nullptr;
    Engine::EventConnection _updates;
    std::vector<float> _heard;
};

TEST_F(Attributes, ValuesAreClampedAndOnlyStoredChangesAreAnnounced) {
    struct Case {
        const char* name;
        float set;
        float expected;
        bool announced;
    };
    // The rows share one attribute, so their order matters: each starts from the value the last
    // one left. 150 is clamped to 100 and announced; 120 is clamped to the same 100, so nothing is
    // stored and nothing is heard.
    const std::vector<Case> cases = {
        {"within the bounds", 70, 70, true},
        {"the same value", 70, 70, false},
        {"above the maximum", 150, 100, true},
        {"above the maximum again: clamped to the same", 120, 100, false},
        {"below the minimum", -5, 0, true},
        {"infinity down", -std::numeric_limits<float>::infinity(), 0, false},
        {"not a number is refused", std::nanf(""), 0, false},
    };
    for (const Case& test : cases) {
        _heard.clear();
        _energy->SetValue(test.set);
        EXPECT_EQ(_energy->GetValue(), test.expected) << test.name;
        EXPECT_EQ(_heard, test.announced ? std::vector<float>{test.expected} : std::vector<float>{}) << test.name;
    }
    EXPECT_TRUE(_log.Contains(Log::LogType::Error, "not a number"));
}

TEST_F(Attributes, NewBoundsClampTheValueAndBoundsTheWrongWayRoundAreRefused) {
    // The value of 50 no longer fits, so it is pulled down to 30 and announced like any other
    // change.
    _energy->SetMaxValue(30);
    EXPECT_EQ(_energy->GetValue(), 30);
    EXPECT_EQ(_heard, std::vector<float>{30});
    // 40 lies above the maximum of 30, so the call is refused and the old minimum of 0 stays.
    _energy->SetMinValue(40);
    EXPECT_EQ(_energy->GetMinValue(), 0) << "a minimum above the maximum";
    EXPECT_EQ(_energy->GetValue(), 30);
    _energy->SetMinValue(10);
    EXPECT_EQ(_heard, std::vector<float>{30}) << "the value is within the new bounds: no change";
}

TEST_F(Attributes, NamesAreExactAndUnique) {
    EXPECT_EQ(_manager->GetAttribute("Energy"), _energy);
    EXPECT_EQ(_manager->GetAttribute("energy"), nullptr);
    EXPECT_EQ(_manager->AddAttribute("Energy", 1, 0, 1), nullptr);
    EXPECT_EQ(_manager->AddAttribute("", 1, 0, 1), nullptr);
    // A minimum of 5 above a maximum of 0 is refused, and the name stays free: the next call can
    // still use it.
    EXPECT_EQ(_manager->AddAttribute("Luck", 1, 5, 0), nullptr);
    Attribute* luck = _manager->AddAttribute("Luck", 12, 0, 10);
    ASSERT_NE(luck, nullptr);
    EXPECT_EQ(luck->GetValue(), 10) << "the starting value is clamped too";
    ASSERT_EQ(_manager->GetAttributes().size(), 2u);
    EXPECT_EQ(_manager->GetAttributes()[1].get(), luck);
}

TEST_F(Attributes, RegenerateAfterTheirDelayUpToTheirMaximumOnTheSteppedClock) {
    _energy->AutoUpdateValuePerSecond = 10;
    _energy->AutoUpdateStartDelay = 1;
    _energy->SetValue(50);
    // Fifty steps make a second, so a step is 0.02 s and adds 0.2 at 10 a second. The tolerance of
    // 0.2 thus allows for one step more or less at the end of the delay.
    _engine.Steps(50);  // one second: the delay
    EXPECT_NEAR(_energy->GetValue(), 50, 0.2f);
    _engine.Steps(50);
    EXPECT_NEAR(_energy->GetValue(), 60, 0.2f);

    _energy->SetValue(40);  // a change from outside starts the delay again
    // Half a second, which is within the restarted delay, so the value must be exactly 40.
    _engine.Steps(25);
    EXPECT_EQ(_energy->GetValue(), 40);
    // Ten seconds are more than enough: 0.5 s of delay remain, then 60 points at 10 a second take
    // 6 s. The rest shows that the value does not pass 100.
    _engine.Steps(500);
    EXPECT_EQ(_energy->GetValue(), 100) << "stops at the maximum";
    _heard.clear();
    _engine.Steps(10);
    EXPECT_TRUE(_heard.empty()) << "nothing more to announce at the bound";
}

TEST_F(Attributes, ADroppedConnectionHearsNothing) {
    _updates.Disconnect();
    _energy->SetValue(10);
    EXPECT_TRUE(_heard.empty());
}

}  // namespace
}  // namespace Platform::Character
