/*
 * Checks the generated input wrapper against its embedded asset and against hand-fed devices. The
 * fixture owns an input system that advances only on Update, so each test queues presses or
 * values, updates, then reads actions or recorded call-backs. The wrapper and the devices share
 * that one input system, and a queued change has no effect on an action until the next Update. The
 * tests run from the raw asset text, through maps, names and overlapping bindings, to composite
 * values, call-back registration and the independence of a created copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Testing/SourceTree.h"
#include "game/input/api/KorvoInput.h"

namespace Game::Input {
namespace {

using Platform::Engine::Vector2;
using Platform::Input::CallbackContext;
using Platform::Input::InputAction;
using Platform::Input::InputActionMap;

// The wrapper with every map enabled, as the input manager keeps it, over devices fed by
// hand.
class KorvoInputTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so the devices already exist when the maps are
    // switched on.
    KorvoInputTest() { korvo.Enable(); }

    static Platform::Input::InputSettings ByHand() {
        Platform::Input::InputSettings settings;
        // With per-frame updating off, the tests' own Update calls decide when queued events are
        // processed.
        settings.UpdateEachFrame = false;
        return settings;
    }

    // The actions each control's press started or performed.
    std::set<std::string> Fired(Platform::Input::InputControl& control) {
        // The handlers below capture this set by reference. It is declared before connections, so
        // it is destroyed after them.
        std::set<std::string> fired;
        std::vector<Platform::Engine::EventConnection> connections;
        for (InputAction* action : korvo.Actions()) {
            connections.push_back(
                action->Started().Subscribe([&fired](const CallbackContext& c) { fired.insert(c.Action().Name()); }));
            connections.push_back(action->Performed().Subscribe([&fired](const CallbackContext& c) {
                // A performed phase whose value is zero adds no name, so a control coming back to
                // rest is not taken for a press. The started phase counts whatever its value.
                if (c.Value().Magnitude() > 0.0f) fired.insert(c.Action().Name());
            }));
        }
        // Press and release go through separate updates, so the press is seen as a state of its
        // own and the control is at rest again for the next call of Fired.
        input.QueuePress(control);
        input.Update();
        input.QueueRelease(control);
        input.Update();
        return fired;
    }

    // Declaration order matters here: the device references are initialised by calling AddDevice
    // on input, so input must come first.
    Platform::Input::InputSystem input{ByHand()};
    Platform::Input::Keyboard& keyboard = input.AddDevice<Platform::Input::Keyboard>();
    Platform::Input::Mouse& mouse = input.AddDevice<Platform::Input::Mouse>();
    Platform::Input::Gamepad& gamepad = input.AddDevice<Platform::Input::Gamepad>();
    KorvoInput korvo;
};

TEST(KorvoInputAsset, TheBuildEmbedsTheShippedAssetAsItStands) {
    EXPECT_EQ(KorvoInputAsset::Json(), Platform::Testing::ReadSourceFile("content/input/KorvoInput.inputactions"));
}

TEST_F(KorvoInputTest, TheEmbeddedAssetHasFourMapsWithTheirActionsAndBindings) {
    struct Expected {
        InputActionMap& map;
        const char* name;
        std::size_t actions;
        std::size_t bindings;
    };
    const Expected expected[] = {
        {korvo.LoadingScreenInput(), "LoadingScreenInput", 0, 0},
        {korvo.TowerModeInput(), "TowerModeInput", 4, 15},
        {korvo.UI(), "UI", 14, 42},
        {korvo.RoamingModeInput(), "RoamingModeInput", 43, 96},
    };
    // This must stop the test when it fails, since the loop below indexes four maps.
    ASSERT_EQ(korvo.Asset().ActionMaps().size(), 4u);
    EXPECT_EQ(korvo.Asset().Name(), "KorvoInput");
    EXPECT_TRUE(korvo.ControlSchemes().empty());
    std::size_t allBindings = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        const Expected& e = expected[index];
        SCOPED_TRACE(e.name);
        // Comparing addresses proves that the view wraps the asset's own map rather than an equal
        // copy.
        EXPECT_EQ(korvo.Asset().ActionMaps()[index], &e.map) << "the views follow the asset's order";
        EXPECT_EQ(e.map.Name(), e.name);
        EXPECT_EQ(e.map.Actions().size(), e.actions);
        EXPECT_EQ(e.map.Bindings().size(), e.bindings);
        EXPECT_TRUE(e.map.Enabled());
        allBindings += e.bindings;
    }
    // The wrapper's flat lists must add up to the maps' shares: 0 + 15 + 42 + 96 = 153 bindings,
    // and 0 + 4 + 14 + 43 = 61 actions.
    EXPECT_EQ(korvo.Bindings().size(), allBindings);
    EXPECT_EQ(korvo.Actions().size(), 61u);
}

TEST_F(KorvoInputTest, AccessorsNameTheActionsWithoutTheirBlanks) {
    struct Case {
        InputAction& action;
        const char* name;
    };
    const Case cases[] = {
        {korvo.TowerModeInput().Move(), "Move"},
        {korvo.TowerModeInput().PointerPress(), "PointerPress"},
        {korvo.UI().ToggleAdminPanel(), "ToggleAdminPanel"},
        {korvo.UI().ToggleChatWindow(), "ToggleChatWindow"},
        {korvo.RoamingModeInput().MouseX(), "Mouse X"},
        {korvo.RoamingModeInput().EquipFirstItem(), "Equip First Item"},
        {korvo.RoamingModeInput().Action(), "Action"},
        {korvo.RoamingModeInput().SecondaryTouchContact(), "SecondaryTouchContact"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action.Name(), c.name);
        EXPECT_TRUE(korvo.Contains(c.action));
    }
    // A map name and a slash narrow the lookup to one map. A miss gives null unless the second
    // argument is true, which turns it into an exception.
    EXPECT_EQ(korvo.FindAction("UI/Tab"), &korvo.UI().Tab());
    EXPECT_EQ(korvo.FindAction("NoSuchAction"), nullptr);
    EXPECT_THROW(korvo.FindAction("NoSuchAction", true), std::invalid_argument);
}

TEST_F(KorvoInputTest, OverlappingBindingsFireEveryActionOnTheControl) {
    using Names = std::set<std::string>;
    // The sets are compared whole, so an extra action on the key fails the test just as a missing
    // one does.
    EXPECT_EQ(Fired(keyboard["1"]), (Names{"ToggleStreakDragons", "Equip First Item"}));
    EXPECT_EQ(Fired(keyboard["t"]), (Names{"ToggleTestingTab", "Toggle Item Equip", "Next"}));
    EXPECT_EQ(Fired(keyboard["f8"]), (Names{"ToggleAdminPanel"}));
    // The mouse's left button is the pointer's press: the tower's and the roaming map's
    // press actions both fire (world input tells them apart by the view mode), with the
    // UI's click and the roaming fire.
    EXPECT_EQ(Fired(mouse.LeftButton()), (Names{"PointerPress", "ClearSelectedBlock", "Click", "Fire1"}));
}

TEST_F(KorvoInputTest, CompositesAndProcessorsReadThroughTheViews) {
    TowerModeInputActions& tower = korvo.TowerModeInput();
    RoamingModeInputActions& roaming = korvo.RoamingModeInput();
    input.QueuePress(keyboard["w"]);
    input.QueuePress(keyboard["d"]);
    input.Update();
    // Two keys give (1, 1), whose length is the square root of 2, so each part becomes about
    // 0.7071. Horizontal and Vertical are separate one-axis actions and still read the full 1.
    EXPECT_NEAR(tower.Move().ReadValue<Vector2>().x, std::sqrt(0.5f), 1e-6f) << "the WASD pad is normalised";
    EXPECT_NEAR(tower.Move().ReadValue<Vector2>().y, std::sqrt(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(roaming.Horizontal().ReadValue<float>(), 1.0f);
    EXPECT_FLOAT_EQ(roaming.Vertical().ReadValue<float>(), 1.0f);
    // The keys have to be up before the stick check further down, which expects Horizontal to read
    // 0.
    input.QueueRelease(keyboard["w"]);
    input.QueueRelease(keyboard["d"]);
    // With the factor 0.05, 10 becomes 0.5 and -4 becomes -0.2.
    input.QueueValue(mouse.Delta(), Vector2(10.0f, -4.0f));
    input.Update();
    EXPECT_FLOAT_EQ(roaming.MouseX().ReadValue<float>(), 0.5f) << "Scale(factor=0.05)";
    EXPECT_FLOAT_EQ(roaming.MouseY().ReadValue<float>(), -0.2f);
    input.QueueValue(gamepad.LeftStick(), Vector2(0.1f, 0.0f));
    input.Update();
    EXPECT_FLOAT_EQ(roaming.Horizontal().ReadValue<float>(), 0.0f) << "AxisDeadzone swallows a small push";
    input.QueueValue(gamepad.RightStick(), Vector2(1.0f, 0.0f));
    input.Update();
    EXPECT_FLOAT_EQ(roaming.ControllerX().ReadValue<float>(), 1.5f) << "Scale(factor=1.5) on each side";
}

// Counts each phase a call-back instance hears.
class TowerCallbacks final : public ITowerModeInputActions {
public:
    void OnMove(const CallbackContext& context) override { Count("Move", context); }
    void OnDesktopZoom(const CallbackContext& context) override { Count("DesktopZoom", context); }
    void OnPointerPosition(const CallbackContext& context) override { Count("PointerPosition", context); }
    void OnPointerPress(const CallbackContext& context) override { Count("PointerPress", context); }

    std::vector<std::string> heard;

private:
    void Count(const char* action, const CallbackContext& context) {
        // Canceled is what remains when the context is neither started nor performed.
        const char* phase = context.Started() ? "started" : (context.Performed() ? "performed" : "canceled");
        heard.push_back(std::string(action) + ":" + phase);
    }
};

TEST_F(KorvoInputTest, CallbackInstancesHearEveryPhaseOnceWhateverTheyAreAddedAs) {
    TowerCallbacks first;
    TowerCallbacks second;
    TowerModeInputActions& tower = korvo.TowerModeInput();
    // Adding the same instance again or adding null changes nothing, so the count stays 1 and each
    // phase is heard once.
    tower.AddCallbacks(&first);
    tower.AddCallbacks(&first);
    tower.AddCallbacks(nullptr);
    EXPECT_EQ(tower.CallbackCount(), 1);
    input.QueuePress(mouse.LeftButton());
    input.Update();
    input.QueueRelease(mouse.LeftButton());
    input.Update();
    // The press yields started and performed, the release canceled. The exact list also shows that
    // no other tower action was heard.
    EXPECT_EQ(first.heard,
              (std::vector<std::string>{"PointerPress:started", "PointerPress:performed", "PointerPress:canceled"}));

    tower.SetCallbacks(&second);
    // Clearing the earlier phases makes the emptiness check below speak for the new press alone.
    first.heard.clear();
    input.QueuePress(mouse.LeftButton());
    input.Update();
    EXPECT_TRUE(first.heard.empty()) << "SetCallbacks dropped the listed instance";
    EXPECT_EQ(second.heard.size(), 2u);
    // Removal falls between press and release, so the canceled phase never reaches the instance
    // and its count stays at 2. Removing it a second time has no effect.
    tower.RemoveCallbacks(&second);
    tower.RemoveCallbacks(&second);
    input.QueueRelease(mouse.LeftButton());
    input.Update();
    EXPECT_EQ(second.heard.size(), 2u);
    EXPECT_EQ(tower.CallbackCount(), 0);
}

TEST_F(KorvoInputTest, ForPlayerInputTheAssetIsASeparateCopy) {
    // Each map has its own enabled state, so a copy that shared maps with the wrapper would show
    // up as a disabled wrapper here.
    const auto copy = KorvoInput::CreateAsset();
    copy->Disable();
    EXPECT_TRUE(korvo.Asset().Enabled()) << "switching a copy's maps leaves the wrapper's maps enabled";
    EXPECT_EQ(copy->ActionMaps().size(), 4u);
}

}  // namespace
}  // namespace Game::Input
