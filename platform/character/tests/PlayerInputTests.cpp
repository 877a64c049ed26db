#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterFixture.h"

namespace Platform::Character::Testing {
namespace {

// Started by a button going down, stopped by it going up.
class Sprint final : public Ability {
public:
    Sprint() {
        StartType = AbilityStartType::ButtonDown;
        StopType = AbilityStopType::ButtonUp;
        InputName = "Sprint";
    }
    std::string_view GetTypeName() const override { return "Sprint"; }
};

// Starts its ability on a button's release while a second button is held.
class ChordStarter final : public AbilityStarter {
public:
    bool CanInputStartAbility(const PlayerInput& input) override {
        return input.GetButton("Fire1", ButtonAction::GetButtonUp) &&
               input.GetButton("Modifier", ButtonAction::GetButton);
    }
};

// A handler that lets no ability start: the rule a game adds on top.
class RefusingHandler final : public CharacterLocomotionHandler {
public:
    bool TryStartAbility(Ability& ability) override {
        Refused.push_back(std::string(ability.GetTypeName()));
        return false;
    }
    std::vector<std::string> Refused;
};

class Input : public CharacterWorld {};

TEST_F(Input, ButtonQueriesAnswerFromTheSourceAndNothingWithoutOne) {
    TestCharacter c = MakeCharacter({5, 0, 5});
    _inputSource.DoublePress("Jump");
    _inputSource.SetAxis("Horizontal", -0.5f);
    _inputSource.SetLook({2, 3});
    struct Case {
        const char* name;
        bool plugged;
        bool enabled;
    };
    for (const Case test :
         {Case{"plugged", true, true}, Case{"unplugged", false, true}, Case{"disabled", true, false}}) {
        c.Input->SetSource(test.plugged ? &_inputSource : nullptr);
        c.Input->SetEnabled(test.enabled);
        const bool live = test.plugged && test.enabled;
        EXPECT_EQ(c.Input->GetButton("Jump"), live) << test.name;
        EXPECT_EQ(c.Input->GetButtonDown("Jump"), live) << test.name;
        EXPECT_EQ(c.Input->GetDoublePress("Jump"), live) << test.name;
        EXPECT_FALSE(c.Input->GetButtonUp("Jump")) << test.name;
        EXPECT_EQ(c.Input->GetAxis("Horizontal"), live ? -0.5f : 0.0f) << test.name;
        EXPECT_EQ(c.Input->GetAxisRaw("Horizontal"), live ? -1.0f : 0.0f) << test.name;
        EXPECT_EQ(c.Input->GetLookVector().y, live ? 3.0f : 0.0f) << test.name;
    }
}

TEST_F(Input, TheHandlerGivesNoMovementWithoutInputOrALookSource) {
    struct Case {
        const char* name;
        bool source;
        bool look;
        bool moves;
    };
    for (const Case test : {Case{"source and look", true, true, true}, Case{"no source", false, true, false},
                            Case{"no look source", true, false, false}}) {
        TestCharacter c = MakeCharacter({5, 0, 5});
        ASSERT_TRUE(Settle(c));
        c.Input->SetSource(test.source ? &_inputSource : nullptr);
        c.Locomotion->SetLookSource(test.look ? &_look : nullptr);
        _inputSource.SetAxis("Vertical", 1);
        StepSeconds(0.5);
        EXPECT_EQ(c.Position().z > 6, test.moves) << test.name;
        EXPECT_EQ(c.Locomotion->GetInputVector().y, test.moves ? 1.0f : 0.0f) << test.name;
        Engine::GameObject::DestroyImmediate(*c.Object);
    }
}

TEST_F(Input, ButtonsStartAndStopAbilitiesThroughTheHandler) {
    TestCharacter c = MakeCharacter({5, 0, 5});
    c.Input->SetSource(&_inputSource);
    auto& sprint = c.Locomotion->AddAbility<Sprint>();
    _inputSource.Press("Sprint");
    _engine.Step();
    EXPECT_TRUE(sprint.IsActive());
    _inputSource.NextFrame();
    _engine.Steps(3);
    EXPECT_TRUE(sprint.IsActive()) << "held";
    _inputSource.Release("Sprint");
    _engine.Step();
    EXPECT_FALSE(sprint.IsActive());
}

TEST_F(Input, AStarterDecidesWhenInputStartsItsAbility) {
    TestCharacter c = MakeCharacter({5, 0, 5});
    c.Input->SetSource(&_inputSource);
    auto& chord = c.Locomotion->AddAbility<Sprint>();
    chord.StopType = AbilityStopType::Manual;
    chord.SetStarter(std::make_unique<ChordStarter>());
    EXPECT_EQ(chord.StartType, AbilityStartType::Custom);
    EXPECT_EQ(chord.GetStarter()->GetAbility(), &chord);

    _inputSource.Press("Fire1");
    _engine.Step();
    _inputSource.NextFrame();
    _inputSource.Release("Fire1");
    _engine.Step();
    EXPECT_FALSE(chord.IsActive()) << "released without the modifier";

    _inputSource.NextFrame();
    _inputSource.Press("Modifier");
    _inputSource.Press("Fire1");
    _engine.Step();
    EXPECT_FALSE(chord.IsActive()) << "pressed, not yet released";
    _inputSource.NextFrame();
    _inputSource.Release("Fire1");
    _engine.Step();
    EXPECT_TRUE(chord.IsActive());
}

TEST_F(Input, AHandlerSubclassDecidesInputStarts) {
    Engine::GameObject& object = _scene->CreateGameObject("Refused");
    auto* input = object.AddComponent<PlayerInput>();
    input->SetSource(&_inputSource);
    auto* handler = object.AddComponent<RefusingHandler>();
    auto* locomotion = object.AddComponent<CharacterLocomotion>();
    locomotion->SetLookSource(&_look);
    auto& sprint = locomotion->AddAbility<Sprint>();
    _inputSource.Press("Sprint");
    _engine.Step();
    EXPECT_FALSE(sprint.IsActive());
    EXPECT_EQ(handler->Refused, std::vector<std::string>{"Sprint"});
}

}  // namespace
}  // namespace Platform::Character::Testing
