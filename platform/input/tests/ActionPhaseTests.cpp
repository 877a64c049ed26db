/*
 * Checks which started, performed and canceled events input actions raise as controls change. Most
 * tests build a one-map asset from JSON pieces, connect a recorder with Record, enable the asset,
 * move controls and compare the list that TakePhases returns. Taking the list also empties it, so
 * each expectation covers only what happened since the previous one. Record's second argument,
 * when false, leaves the values out of the recorded text.
 */
#include <stdexcept>

#include "InputFixture.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Input {
namespace {

using ActionPhases = InputFixture;

// The extra text is spliced in just before the closing brace, so it must bring its own leading
// comma. The id is built from the name: "Fire" gets "a-Fire". Names therefore have to differ
// within one asset, since a repeated id is refused on loading.
std::string Action(const std::string& name, const std::string& type, const std::string& extra = "") {
    return R"({"name":")" + name + R"(","type":")" + type + R"(","id":"a-)" + name + R"(")" + extra + "}";
}

std::string Binding(const std::string& action, const std::string& path, const std::string& extra = "") {
    return R"({"path":")" + path + R"(","action":")" + action + R"(")" + extra + "}";
}

TEST_F(ActionPhases, ButtonsStartAtActuationPerformAtThePressPointAndCancelOnRelease) {
    auto asset = LoadMap(Action("Fire", "Button"), Binding("Fire", "<Gamepad>/rightTrigger"));
    Record(*asset);
    asset->Enable();
    InputControl& trigger = gamepad["rightTrigger"];
    InputAction& fire = *asset->FindAction("Fire");

    // 0.25 is enough to actuate the trigger but lies below the press point, so the action starts
    // without counting as pressed.
    Set(trigger, 0.25f);
    EXPECT_EQ(TakePhases(), (Phases{"Fire:started(0.25)"}));
    EXPECT_FALSE(fire.IsPressed());
    Set(trigger, 0.75f);
    EXPECT_EQ(TakePhases(), (Phases{"Fire:performed(0.75)"}));
    EXPECT_TRUE(fire.WasPressedThisFrame());
    EXPECT_TRUE(fire.WasPerformedThisFrame());
    Set(trigger, 0.45f);  // above the release point (0.375): still held
    EXPECT_EQ(TakePhases(), Phases{});
    EXPECT_EQ(fire.Phase(), InputActionPhase::Performed);
    EXPECT_FALSE(fire.WasPressedThisFrame());
    Set(trigger, 0.3f);  // below it: ready to perform again
    // The dip to 0.3 passed the release point but did not reach rest, so the action was never
    // canceled. That is why this press adds a performed event with no new started event before it.
    Set(trigger, 0.9f);
    EXPECT_EQ(TakePhases(), (Phases{"Fire:performed(0.9)"}));
    Set(trigger, 0.0f);
    EXPECT_EQ(TakePhases(), (Phases{"Fire:canceled(0)"}));
    EXPECT_TRUE(fire.WasReleasedThisFrame());
    EXPECT_EQ(fire.Phase(), InputActionPhase::Waiting);

    // A key goes all the way at once: started and performed in one update.
    auto keys = LoadMap(Action("Jump", "Button"), Binding("Jump", "<Keyboard>/space"));
    Record(*keys);
    keys->Enable();
    // Both changes are queued before the single Update. Comparing only the state before and after
    // that update would show no difference, so the events have to be worked through one by one.
    input.QueuePress(keyboard["space"]);
    input.QueueRelease(keyboard["space"]);
    input.Update();
    EXPECT_EQ(TakePhases(), (Phases{"Jump:started(1)", "Jump:performed(1)", "Jump:canceled(0)"}))
        << "a press and a release within one update are both seen";
}

TEST_F(ActionPhases, ValuesFollowEveryChangeAndCancelAtRest) {
    auto asset =
        LoadMap(Action("Move", "Value", R"(,"expectedControlType":"Vector2")"), Binding("Move", "<Gamepad>/leftStick"));
    Record(*asset);
    asset->Enable();
    InputAction& move = *asset->FindAction("Move");
    EXPECT_EQ(move.ReadValue<Engine::Vector2>(), Engine::Vector2(0.0f, 0.0f));

    // Leaving rest raises two events with the same value, started and then performed. Later
    // changes raise performed alone, and the return to (0, 0) raises canceled instead of
    // performed.
    Set(gamepad.LeftStick(), Engine::Vector2(0.5f, 0.0f));
    Set(gamepad.LeftStick(), Engine::Vector2(0.5f, 0.5f));
    Set(gamepad.LeftStick(), Engine::Vector2(0.5f, 0.5f));  // no change, nothing to say
    Set(gamepad.LeftStick(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(TakePhases(), (Phases{"Move:started(0.5,0)", "Move:performed(0.5,0)", "Move:performed(0.5,0.5)",
                                    "Move:canceled(0,0)"}));
    // The stick is back at rest and the action canceled, yet the control that last drove it is
    // still reported.
    EXPECT_EQ(move.ActiveControl(), &gamepad.LeftStick());
}

TEST_F(ActionPhases, PassThroughPerformsWithWhicheverControlChanged) {
    auto asset = LoadMap(Action("Point", "PassThrough", R"(,"expectedControlType":"Vector2")"),
                         Binding("Point", "<Mouse>/position") + "," + Binding("Point", "<Gamepad>/rightStick"));
    Record(*asset);
    asset->Enable();
    // This vector is about 112 long and the stick's below is only 0.25, so following the most
    // actuated control would hide the stick's change.
    Set(mouse.Position(), Engine::Vector2(100.0f, 50.0f));
    Set(gamepad.RightStick(), Engine::Vector2(0.25f, 0.0f));
    Set(mouse.Position(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(TakePhases(), (Phases{"Point:performed(100,50)", "Point:performed(0.25,0)", "Point:performed(0,0)"}))
        << "no started, no cancel; the weaker control is not ignored";
    EXPECT_EQ(asset->FindAction("Point")->ActiveControl(), &mouse.Position());
}

TEST_F(ActionPhases, ThePressInteractionsBehaviours) {
    struct Case {
        const char* interactions;
        Phases pressed;
        Phases released;
    };
    // Without a behavior the interaction performs on the press and cancels on the release.
    // Behavior 1 performs on the release, so its value is already 0, and behavior 2 performs on
    // both. Neither of these two ends with a canceled event.
    const Case cases[] = {
        {"Press", {"Contact:started(1)", "Contact:performed(1)"}, {"Contact:canceled(0)"}},
        {"Press(behavior=1)", {"Contact:started(1)"}, {"Contact:performed(0)"}},
        {"Press(behavior=2)", {"Contact:started(1)", "Contact:performed(1)"}, {"Contact:performed(0)"}},
        // A press point of its own: half a press does nothing.
        {"Press(pressPoint=0.8)", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interactions);
        auto asset = LoadMap(Action("Contact", "Button", std::string(R"(,"interactions":")") + c.interactions + "\""),
                             Binding("Contact", "<Gamepad>/leftTrigger"));
        Record(*asset);
        asset->Enable();
        // 0.6 stays under the interaction's own press point of 0.8, and not even started is
        // expected. The other cases press the trigger fully.
        const float press = std::string(c.interactions).find("pressPoint") != std::string::npos ? 0.6f : 1.0f;
        Set(gamepad["leftTrigger"], press);
        EXPECT_EQ(TakePhases(), c.pressed);
        Set(gamepad["leftTrigger"], 0.0f);
        EXPECT_EQ(TakePhases(), c.released);
        EXPECT_EQ(asset->FindAction("Contact")->Phase(), InputActionPhase::Waiting);
        // The asset of this pass goes out of scope here, so its recording connections are dropped
        // first and do not pile up over the cases.
        connections.clear();
    }
}

TEST_F(ActionPhases, OneActionFollowsItsMostActuatedControlAndOneControlDrivesSeveralActions) {
    auto asset = LoadMap(Action("Fire", "Button") + "," + Action("Shoot", "Button"),
                         Binding("Fire", "<Keyboard>/leftCtrl") + "," + Binding("Fire", "<Gamepad>/rightTrigger") +
                             "," + Binding("Shoot", "<Keyboard>/leftCtrl"));
    Record(*asset, false);
    asset->Enable();
    Press(keyboard["leftCtrl"]);
    EXPECT_EQ(TakePhases(), (Phases{"Fire:started", "Fire:performed", "Shoot:started", "Shoot:performed"}));
    Set(gamepad["rightTrigger"], 0.7f);  // weaker than the key: the action stays with the key
    EXPECT_EQ(TakePhases(), Phases{});
    // Fire passes from the key to the trigger without raising any event, because the trigger's 0.7
    // keeps it pressed. Shoot has no second control and is canceled.
    Release(keyboard["leftCtrl"]);  // the trigger still holds it
    EXPECT_EQ(TakePhases(), (Phases{"Shoot:canceled"}));
    EXPECT_EQ(asset->FindAction("Fire")->ActiveControl(), &gamepad["rightTrigger"]);
    Set(gamepad["rightTrigger"], 0.0f);
    EXPECT_EQ(TakePhases(), (Phases{"Fire:canceled"}));
}

TEST_F(ActionPhases, InitialStateChecksStartActionsOnControlsAlreadyActuated) {
    // The controls are moved before the asset exists, so no change is left to arrive once it is
    // enabled. Only the initial state check can start the actions.
    Press(keyboard["w"]);
    Set(mouse.Position(), Engine::Vector2(3.0f, 4.0f));
    auto asset = LoadMap(
        Action("Checked", "Button", R"(,"initialStateCheck":true)") + "," + Action("Unchecked", "Button") + "," +
            Action("Point", "PassThrough", R"(,"initialStateCheck":true)") + "," + Action("Value", "Value"),
        Binding("Checked", "<Keyboard>/w") + "," + Binding("Unchecked", "<Keyboard>/w") + "," +
            Binding("Point", "<Mouse>/position") + "," + Binding("Value", "<Keyboard>/w"));
    Record(*asset, false);
    asset->Enable();
    EXPECT_EQ(TakePhases(), Phases{}) << "the check waits for the next update";
    input.Update();
    EXPECT_EQ(TakePhases(),
              (Phases{"Checked:started", "Checked:performed", "Point:performed", "Value:started", "Value:performed"}))
        << "every Value action checks; a Button without the check waits for a change";
    Release(keyboard["w"]);
    EXPECT_EQ(TakePhases(), (Phases{"Checked:canceled", "Value:canceled"}));
}

TEST_F(ActionPhases, DisablingCancelsARunningActionAndHandlersMayDisableTheirOwnAction) {
    auto asset = LoadMap(Action("Hold", "Button") + "," + Action("Once", "Button"),
                         Binding("Hold", "<Keyboard>/h") + "," + Binding("Once", "<Keyboard>/o"));
    Record(*asset, false);
    asset->Enable();
    InputAction& hold = *asset->FindAction("Hold");
    InputAction& once = *asset->FindAction("Once");
    Press(keyboard["h"]);
    // The key is still down here. Disabling raises canceled at once, without waiting for an
    // update, and the later release then finds nothing to end.
    hold.Disable();
    EXPECT_EQ(TakePhases(), (Phases{"Hold:started", "Hold:performed", "Hold:canceled"}));
    EXPECT_EQ(hold.Phase(), InputActionPhase::Disabled);
    Release(keyboard["h"]);
    EXPECT_EQ(TakePhases(), Phases{});

    // Runs in the middle of the press, between started and performed. Disabling there drops the
    // performed event but still raises canceled, so a listener that saw the start also sees the
    // end.
    auto disabling = once.Started().Subscribe([&once](const CallbackContext&) { once.Disable(); });
    Press(keyboard["o"]);
    EXPECT_EQ(TakePhases(), (Phases{"Once:started", "Once:canceled"})) << "never performed once disabled";
    EXPECT_FALSE(once.Enabled());

    // Enabled again while the key is down: the next update's check does not apply to a
    // Button without it, so the press shows at the next change only.
    disabling.Disconnect();
    once.Enable();
    // Nothing is recorded for this release, because the action has not started since it was
    // enabled again. It only brings the key back to rest so that the next press is a change.
    Release(keyboard["o"]);
    Press(keyboard["o"]);
    EXPECT_EQ(TakePhases(), (Phases{"Once:started", "Once:performed"}));
}

TEST_F(ActionPhases, FailingHandlersAreLoggedAndTheOthersStillRun) {
    Testing::ScopedRecordingLogHandler log;
    auto asset = LoadMap(Action("Jump", "Button"), Binding("Jump", "<Keyboard>/space"));
    InputAction& jump = *asset->FindAction("Jump");
    // The throwing handler is subscribed before the counting one. If handlers run in that order
    // and the exception ended the round, the count below would stay at 0.
    auto failing =
        jump.Performed().Subscribe([](const CallbackContext&) { throw std::runtime_error("handler failed"); });
    int calls = 0;
    auto counting = jump.Performed().Subscribe([&calls](const CallbackContext& context) {
        EXPECT_TRUE(context.Performed());
        EXPECT_TRUE(context.ReadValueAsButton());
        EXPECT_EQ(context.Control()->Path(), "/Keyboard/space");
        ++calls;
    });
    asset->Enable();
    Press(keyboard["space"]);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.ExceptionMessages(), (Phases{"handler failed"}));

    // Update from inside a handler is refused rather than run inside itself.
    auto updating = jump.Canceled().Subscribe([this](const CallbackContext&) { input.Update(); });
    Release(keyboard["space"]);
    EXPECT_TRUE(log.Contains(Log::LogType::Error, "cannot update from inside an input handler"));
}

}  // namespace
}  // namespace Platform::Input
