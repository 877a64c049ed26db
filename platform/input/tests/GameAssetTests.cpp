/*
 * Loads the input asset the game ships, enables its maps together and drives them with scripted
 * devices, so a change to the asset's actions or bindings shows up as a failed test. A test
 * records the phases of the actions, presses or sets a control, and compares either the names of
 * the actions that fired or the values they read. Because the maps are enabled together, one
 * control can fire actions of several maps at once, and the expected sets below count on that.
 */
#include <algorithm>
#include <set>

#include "InputFixture.h"
#include "Platform/Testing/SourceTree.h"

namespace Platform::Input {
namespace {

// The game's own asset, as shipped under content/input, with every map enabled.
class GameAsset : public InputFixture {
protected:
    GameAsset() {
        // Load reports a failure without stopping, and a constructor cannot use a fatal assertion.
        // The pointer can therefore be null here, which is why it is checked before enabling and
        // why the tests begin with ASSERT_TRUE.
        asset = Load(Testing::ReadSourceFile("content/input/KorvoInput.inputactions"));
        if (asset) asset->Enable();
    }

    // The actions the events since the last call started, or performed away from rest
    // (a pass-through action performs on a release too, with its resting value).
    std::set<std::string> Triggered() {
        // Names carry no map, so actions of the same name in two maps count once, as does one
        // action that both starts and performs.
        std::set<std::string> triggered;
        // Taking the phases also empties the log, so the next call sees just what happened after
        // this one.
        for (const std::string& phase : TakePhases()) {
            const bool started = phase.find(":started") != std::string::npos;
            // This relies on phases recorded with their values: "Look:performed(0,0)" is skipped,
            // while a value such as "(0.5)" does not contain "(0)" and counts.
            const bool performed = phase.find(":performed") != std::string::npos &&
                                   phase.find("(0)") == std::string::npos && phase.find("(0,0)") == std::string::npos;
            if (started || performed) triggered.insert(phase.substr(0, phase.find(':')));
        }
        return triggered;
    }

    std::unique_ptr<InputActionAsset> asset;
    // The members are initialised before the constructor's body runs, so these devices exist by
    // the time the asset is loaded and enabled.
    Pen& pen = input.AddDevice<Pen>();
    Touchscreen& screen = input.AddDevice<Touchscreen>();
    Joystick& joystick = input.AddDevice<Joystick>();
};

TEST_F(GameAsset, HasItsFourMapsWithTheirActionsAndBindings) {
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Name(), "KorvoInput");
    EXPECT_TRUE(asset->ControlSchemes().empty());
    struct Expected {
        const char* map;
        std::size_t actions;
        std::size_t bindings;
    };
    const Expected expected[] = {
        {"LoadingScreenInput", 0, 0},
        {"TowerModeInput", 4, 15},
        {"UI", 14, 42},
        {"RoamingModeInput", 43, 96},
    };
    // Stops the test on a wrong count, as the loop below indexes four maps without checking. The
    // maps are expected in the order of the table.
    ASSERT_EQ(asset->ActionMaps().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const InputActionMap& map = *asset->ActionMaps()[i];
        EXPECT_EQ(map.Name(), expected[i].map);
        EXPECT_EQ(map.Actions().size(), expected[i].actions) << map.Name();
        EXPECT_EQ(map.Bindings().size(), expected[i].bindings) << map.Name();
        EXPECT_TRUE(map.Enabled());
    }
    // An action is found either by its map and name, as here, or by its name alone, as in the next
    // lookup.
    const InputAction& contact = *asset->FindAction("RoamingModeInput/SecondaryTouchContact");
    EXPECT_EQ(contact.Interactions(), "Press");
    EXPECT_EQ(asset->FindAction("Mouse X")->Bindings()[0]->processors, "Scale(factor=0.05)");
    EXPECT_EQ(asset->FindAction("UI/Submit")->ExpectedControlType(), "");
    EXPECT_TRUE(asset->FindAction("TowerModeInput/PointerPosition")->InitialStateCheck());
    // The groups text is kept as written in the asset, leading separator included.
    EXPECT_EQ(asset->FindAction("UI/Navigate")->Bindings()[1]->groups, ";Gamepad");
    // XR bindings parse and bind nothing.
    EXPECT_TRUE(asset->FindAction("TrackedDevicePosition")->Controls().empty());
}

TEST_F(GameAsset, OverlappingBindingsFireEveryActionOnTheControl) {
    ASSERT_TRUE(asset);
    // Values are recorded too, because Triggered tells a performed action from one at rest by
    // them.
    Record(*asset);
    using Names = std::set<std::string>;
    struct Case {
        const char* name;
        InputControl& control;
        Names actions;
    };
    const Case cases[] = {
        {"<Keyboard>/1", keyboard["1"], {"ToggleStreakDragons", "Equip First Item"}},
        {"<Keyboard>/2", keyboard["2"], {"ToggleStreakLightning", "Equip Second Item"}},
        {"<Keyboard>/t", keyboard["t"], {"ToggleTestingTab", "Toggle Item Equip", "Next"}},
        {"<Keyboard>/r", keyboard["r"], {"Reload", "Previous"}},
        // Escape is the keyboard's Cancel as well.
        {"<Keyboard>/escape", keyboard["escape"], {"Close Panel", "Cancel"}},
        {"<Keyboard>/enter", keyboard["enter"], {"ToggleChatWindow", "Submit"}},
        {"<Keyboard>/leftShift", keyboard["leftShift"], {"Change Speeds"}},
        // The pad's east button has the usage Cancel, so the UI's Cancel comes along.
        {"<Gamepad>/buttonEast", gamepad["buttonEast"], {"Action", "Close Panel", "Cancel"}},
        {"<Gamepad>/buttonSouth", gamepad["buttonSouth"], {"Jump", "Submit"}},
        {"<Gamepad>/rightTrigger", gamepad["rightTrigger"], {"Fire1", "Next"}},
        // The mouse's left button is the pointer's press: both maps' press actions, and
        // the UI's click and the roaming fire.
        {"<Mouse>/leftButton", mouse.LeftButton(), {"PointerPress", "ClearSelectedBlock", "Click", "Fire1"}},
        {"<Pen>/tip", pen.Tip(), {"PointerPress", "ClearSelectedBlock", "Click"}},
        {"<Touchscreen>/touch0/press", screen.Touch(0)["press"], {"PointerPress", "ClearSelectedBlock", "Click"}},
        {"<Joystick>/trigger", joystick["trigger"], {"Submit"}},
    };
    // The rows share one set of devices and one asset, so each control is let go before the next
    // is pressed. A key left down could add to or hide what a later row fires.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.control);
        EXPECT_EQ(Triggered(), c.actions);
        Release(c.control);
        // The release does cancel actions, and pass-through ones perform with zero, but Triggered
        // leaves out both. An empty set means that letting go starts nothing new.
        EXPECT_EQ(Triggered(), Names{});
    }
}

TEST_F(GameAsset, CompositesAndProcessorsOnScriptedDevices) {
    ASSERT_TRUE(asset);
    InputAction& move = *asset->FindAction("TowerModeInput/Move");
    InputAction& horizontal = *asset->FindAction("Horizontal");
    InputAction& navigate = *asset->FindAction("UI/Navigate");
    // Both keys go down in one update, so the composites see the diagonal (1, 1). Normalised, each
    // part is the square root of 0.5, about 0.707, while the one-axis Horizontal sees just the
    // arrow and reads a full 1.
    input.QueuePress(keyboard["w"]);
    input.QueuePress(keyboard["rightArrow"]);
    input.Update();
    EXPECT_NEAR(move.ReadValue<Engine::Vector2>().x, std::sqrt(0.5f), 1e-6f) << "WASD and the arrows, normalised";
    EXPECT_NEAR(move.ReadValue<Engine::Vector2>().y, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(navigate.ReadValue<Engine::Vector2>().x, std::sqrt(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(horizontal.ReadValue<float>(), 1.0f);
    // Lets the composites return to rest, so that the values below come from the stick.
    input.QueueRelease(keyboard["w"]);
    input.QueueRelease(keyboard["rightArrow"]);
    input.Update();

    // The stick's horizontal axis has a dead zone; the look axes scale the stick by 1.5
    // and the mouse by 0.05.
    Set(gamepad.LeftStick(), Engine::Vector2(0.1f, 0.0f));
    EXPECT_FLOAT_EQ(horizontal.ReadValue<float>(), 0.0f);
    EXPECT_NEAR(move.ReadValue<Engine::Vector2>().x, 0.1f, 1e-6f) << "the tower's move has no dead zone";
    Set(gamepad.LeftStick(), Engine::Vector2(-0.5f, 0.0f));
    // Past the dead zone the remaining range is rescaled, not passed through: -0.5 reads as
    // -0.46875, a little nearer to zero.
    EXPECT_FLOAT_EQ(horizontal.ReadValue<float>(), -0.46875f);
    Set(gamepad.RightStick(), Engine::Vector2(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(asset->FindAction("Mouse X")->ReadValue<float>(), 1.5f);
    EXPECT_FLOAT_EQ(asset->FindAction("Controller X")->ReadValue<float>(), 1.5f);
    // The stick goes back to the centre first because Mouse X is bound to it as well and would
    // otherwise still have 1.5 from it. The mouse then gives 10 * 0.05 = 0.5 and -4 * 0.05 = -0.2,
    // while Look takes the same delta unscaled.
    Set(gamepad.RightStick(), Engine::Vector2(0.0f, 0.0f));
    input.QueueValue(mouse.Delta(), Engine::Vector2(10.0f, -4.0f));
    input.Update();
    EXPECT_FLOAT_EQ(asset->FindAction("Mouse X")->ReadValue<float>(), 0.5f);
    EXPECT_FLOAT_EQ(asset->FindAction("Mouse Y")->ReadValue<float>(), -0.2f);
    EXPECT_EQ(asset->FindAction("Look")->ReadValue<Engine::Vector2>(), Engine::Vector2(10.0f, -4.0f));
    input.Update();  // the delta is back at rest: Look is cancelled
    EXPECT_EQ(asset->FindAction("Look")->Phase(), InputActionPhase::Waiting);

    Press(keyboard["z"]);
    EXPECT_FLOAT_EQ(asset->FindAction("Lean")->ReadValue<float>(), 1.0f);
    // The same scroll serves two actions: Mouse ScrollWheel reads its vertical part as one number,
    // DesktopZoom the whole vector.
    Set(mouse.Scroll(), Engine::Vector2(0.0f, 120.0f));
    EXPECT_FLOAT_EQ(asset->FindAction("Mouse ScrollWheel")->ReadValue<float>(), 120.0f);
    EXPECT_EQ(asset->FindAction("DesktopZoom")->ReadValue<Engine::Vector2>(), Engine::Vector2(0.0f, 120.0f));
    Set(joystick["hat"], Engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(asset->FindAction("Look")->ReadValue<Engine::Vector2>(), Engine::Vector2(0.0f, 1.0f));
}

TEST_F(GameAsset, TouchPositionsFollowTheirFingersAndTheSecondContactPresses) {
    ASSERT_TRUE(asset);
    Record(*asset, false);  // phases without values
    // The second touch slot is used while the first stays untouched, so this finger is also the
    // first one down. Position and press share an update, so the press is handled with the
    // position already in place.
    input.QueueValue(screen.Touch(1)["position"], Engine::Vector2(200.0f, 100.0f));
    input.QueuePress(screen.Touch(1)["press"]);
    input.Update();
    EXPECT_EQ(asset->FindAction("SecondaryFingerPosition")->ReadValue<Engine::Vector2>(),
              Engine::Vector2(200.0f, 100.0f));
    EXPECT_EQ(asset->FindAction("UI/Point")->ReadValue<Engine::Vector2>(), Engine::Vector2(200.0f, 100.0f));
    EXPECT_EQ(asset->FindAction("TowerModeInput/PointerPosition")->ReadValue<Engine::Vector2>(),
              Engine::Vector2(200.0f, 100.0f))
        << "the first finger down is the screen's pointer";
    const Phases pressed = TakePhases();
    // The phases are searched instead of compared as a whole, because the same touch fires other
    // actions too.
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), "SecondaryTouchContact:performed"), pressed.end());
    // The phases of the press have been taken already, so the cancel found below belongs to this
    // release.
    Release(screen.Touch(1)["press"]);
    const Phases released = TakePhases();
    EXPECT_NE(std::find(released.begin(), released.end(), "SecondaryTouchContact:canceled"), released.end());
    EXPECT_EQ(asset->FindAction("PrimaryFingerPosition")->Phase(), InputActionPhase::Waiting);
}

TEST_F(GameAsset, MapsEnabledWithKeysAlreadyDownCheckTheirInitialState) {
    ASSERT_TRUE(asset);
    // The constructor enabled the maps. They are turned off so that the key and the button go down
    // while no action is listening.
    asset->Disable();
    Press(keyboard["d"]);
    Press(mouse.LeftButton());
    // Recording starts after the presses, so whatever is logged follows from enabling the map.
    Record(*asset, false);
    asset->FindActionMap("TowerModeInput")->Enable();
    // No event is queued for this update. Move can start only from the d key that is already held,
    // and the left button is held in the same way without starting PointerPress.
    input.Update();
    EXPECT_EQ(TakePhases(), (Phases{"Move:started", "Move:performed"}))
        << "Move checks its initial state; PointerPress, a Button without the check, waits";
}

}  // namespace
}  // namespace Platform::Input
