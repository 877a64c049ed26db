/*
 * Checks how buttons and axes travel from a scripted source, through a player input or its proxy,
 * to the handler that moves the character and starts or stops its abilities. The tests play the
 * frames by hand: they press or release a button, step the engine so the handler reacts, then call
 * NextFrame so that a press reads as held and no longer as new. The small ability, starter and
 * handler classes each replace one point of decision, which shows who has the say over a start.
 * The source is shared by the inputs within a test, so a missing reaction has to come from the
 * link being tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "Platform/Character/PlayerInputProxy.h"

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
    // Both conditions must hold in the same frame, so the modifier has to be down at the moment of
    // release. Which of the two buttons went down first does not matter.
    bool CanInputStartAbility(const PlayerInput& input) override {
        return input.GetButton("Fire1", ButtonAction::GetButtonUp) &&
               input.GetButton("Modifier", ButtonAction::GetButton);
    }
};

// A handler that lets no ability start: the rule a game adds on top.
class RefusingHandler final : public CharacterLocomotionHandler {
public:
    // Answers without calling the base handler, so no start gets through. The name is copied into
    // a string because GetTypeName returns only a view.
    bool TryStartAbility(Ability& ability) override {
        Refused.push_back(std::string(ability.GetTypeName()));
        return false;
    }
    std::vector<std::string> Refused;
};

class Input : public CharacterWorld {};

TEST_F(Input, ButtonQueriesAnswerFromTheSourceAndNothingWithoutOne) {
    TestCharacter c = MakeCharacter({5, 0, 5});
    // One double press makes the button read as down, held and double-pressed at once, but not as
    // released, so GetButtonUp is expected false in all three cases.
    _inputSource.DoublePress("Jump");
    // A half-way value separates the two axis queries: GetAxis gives -0.5 as it is, while
    // GetAxisRaw gives the full -1.
    _inputSource.SetAxis("Horizontal", -0.5f);
    _inputSource.SetLook({2, 3});
    struct Case {
        const char* name;
        bool plugged;
        bool enabled;
    };
    for (const Case test :
         {Case{"plugged", true, true}, Case{"unplugged", false, true}, Case{"disabled", true, false}}) {
        // Source and enabled state are both set on each pass, so nothing carries over from the
        // case before.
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
    // The axis is pushed fully forward in all three cases. From z 5 the character passes z 6
    // within half a second only when it has both a source and a look source; otherwise even the
    // input vector stays 0.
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
        // Removes the character before the next pass, which puts a new one on the same spot.
        Engine::GameObject::DestroyImmediate(*c.Object);
    }
}

TEST_F(Input, ButtonsStartAndStopAbilitiesThroughTheHandler) {
    TestCharacter c = MakeCharacter({5, 0, 5});
    c.Input->SetSource(&_inputSource);
    auto& sprint = c.Locomotion->AddAbility<Sprint>();
    _inputSource.Press("Sprint");
    // Pressing only changes the source. The ability starts when the handler reads it during a
    // step.
    _engine.Step();
    EXPECT_TRUE(sprint.IsActive());
    // The press is now held instead of new. The ability must survive several such frames, because
    // its stop type waits for the release.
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
    // With a manual stop, button state no longer ends the ability, so the checks below depend on
    // the starter alone.
    chord.StopType = AbilityStopType::Manual;
    chord.SetStarter(std::make_unique<ChordStarter>());
    // Setting a starter replaces the ButtonDown type from the constructor with Custom and ties the
    // starter to its ability.
    EXPECT_EQ(chord.StartType, AbilityStartType::Custom);
    EXPECT_EQ(chord.GetStarter()->GetAbility(), &chord);

    // A full press and release of Fire1 alone: the release condition is met, the modifier
    // condition is not.
    _inputSource.Press("Fire1");
    _engine.Step();
    _inputSource.NextFrame();
    _inputSource.Release("Fire1");
    _engine.Step();
    EXPECT_FALSE(chord.IsActive()) << "released without the modifier";

    // With the modifier held, the press frame still fails because Fire1 is not yet released. The
    // release frame one step later meets both conditions.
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
    // The object is put together by hand so that it carries the refusing handler.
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
    // Exactly one entry: the handler was asked once in the single step, and its refusal alone kept
    // the ability from starting.
    EXPECT_EQ(handler->Refused, std::vector<std::string>{"Sprint"});
}

// The character's input stands in for one that lives on another object: it answers while
// that input is set and alive, like an input without a source otherwise.
TEST_F(Input, AProxyAnswersFromTheRealInputWhileThereIsOne) {
    // The real input sits on its own object, so it can be destroyed later while the character and
    // its proxy live on. The source is already pressed and pushed, so a zero from the proxy means
    // that it has no input to ask.
    Engine::GameObject& session = _scene->CreateGameObject("Session input");
    auto* real = session.AddComponent<PlayerInput>();
    real->SetSource(&_inputSource);
    _inputSource.SetAxis("Vertical", 1);
    _inputSource.Press("Sprint");

    Engine::GameObject& object = _scene->CreateGameObject("Proxied");
    object.GetTransform().SetPosition({5, 0, 5});
    auto* proxy = object.AddComponent<PlayerInputProxy>();
    object.AddComponent<CharacterLocomotionHandler>();
    auto* locomotion = object.AddComponent<CharacterLocomotion>();
    locomotion->AddMovementType<ThirdPersonMovementType>();
    locomotion->SetLookSource(&_look);
    auto& sprint = locomotion->AddAbility<Sprint>();

    EXPECT_FALSE(proxy->HasSource()) << "no input yet";
    EXPECT_EQ(proxy->GetAxis("Vertical"), 0.0f);
    proxy->SetInput(real);
    EXPECT_EQ(proxy->GetInput(), real);
    EXPECT_EQ(proxy->GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(proxy->GetButtonDown("Sprint"));
    _engine.Step();
    EXPECT_TRUE(sprint.IsActive()) << "the handler found the proxy as the character's input";
    StepSeconds(0.5);
    EXPECT_GT(object.GetTransform().GetPosition().z, 6.0f);

    // Handing the proxy to itself is not merely ignored: it also clears the input set before,
    // which is why the real one is set again afterwards.
    proxy->SetInput(proxy);
    EXPECT_FALSE(proxy->HasInput()) << "its own input would ask itself";
    proxy->SetInput(real);
    real->SetEnabled(false);
    EXPECT_EQ(proxy->GetAxis("Vertical"), 0.0f) << "the real input's own state counts";
    real->SetEnabled(true);
    // Destroys the real input without telling the proxy. The source still holds the axis at 1, so
    // the zero shows that the proxy noticed the loss by itself.
    Engine::GameObject::DestroyImmediate(session);
    EXPECT_EQ(proxy->GetAxis("Vertical"), 0.0f);
    EXPECT_FALSE(proxy->GetButton("Sprint"));
    EXPECT_FALSE(proxy->HasInput());
}

}  // namespace
}  // namespace Platform::Character::Testing
