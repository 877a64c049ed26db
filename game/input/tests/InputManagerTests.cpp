/*
 * Drives the InputManager inside a PresentationProgram and checks what it answers and announces:
 * pausing, the current action map, the mobile input state, UI hover and hit tests, the pointer
 * position and action handlers. Tests publish messages, change settings or feed devices, then read
 * the manager's state and the list of messages it caused. TakeMessages empties that list, so an
 * exact comparison covers just what happened since the last call. Tests whose options must be
 * fixed before start-up build their own program instead of using the shared fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Input/Devices.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/Image.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Input {
namespace {

using Game::Startup::GameViewMode;
using Game::UI::Testing::PresentationProgram;
using Game::UI::Testing::ProgramOptions;
using Game::UI::Testing::UILayer;
using Platform::Engine::RuntimePlatform;
using Platform::Engine::Vector2;
using Messages = std::vector<std::string>;

// A pauser that wants what the test tells it.
class FakePauser final : public IInputPauser {
public:
    // The two-argument Change sets this before it publishes, so the manager finds the new wish
    // when the message arrives.
    bool pause = false;
    bool ShouldPauseInput() const override { return pause; }
};

// A pauser that is an engine object, so it can be destroyed without a word.
class PauserComponent final : public Platform::Engine::Component, public IInputPauser {
public:
    // Stays true for the object's whole life, so in the test only its destruction can end the
    // pause.
    bool ShouldPauseInput() const override { return true; }
};

class InputManagerTest : public ::testing::Test {
protected:
    explicit InputManagerTest(ProgramOptions options = {}) : program(std::move(options)) {
        manager = &program.Manager();
        // Drops whatever start-up announced, so that tests can compare complete message lists.
        program.TakeMessages();
    }

    void Change(IInputPauser& pauser) { program.Publish(InputPauserChangedEventArgs(&pauser)); }
    void Change(FakePauser& pauser, bool pause) {
        pauser.pause = pause;
        Change(pauser);
    }
    void SetViewMode(GameViewMode mode) { program.Run(AsVoid(program.Settings().SetGameViewModeAsync(mode))); }
    // Turns the setting's Task<bool> into the Task<void> that Run is given, discarding the result.
    // The task is taken by value so that the coroutine's frame owns it while it waits.
    static Platform::Async::Task<void> AsVoid(Platform::Async::Task<bool> task) { co_await task; }

    // A UI element on `layer` covering (100, 100)..(200, 200) of the screen.
    Platform::Ui::Image& MakeElement(int layer = UILayer) {
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Element", *program.canvasRect);
        // With both anchors and the pivot at (0, 0), the anchored position counts from the canvas
        // corner: position 100 plus size 100 spans 100 to 200 on both axes.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition({100.0f, 100.0f});
        rect.GetGameObject().SetLayer(layer);
        return *rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    }
    // The UI input module follows the pointer with that id to the point.
    void MoveUIPointer(int pointerId, Vector2 position) {
        program.inputModule->PointerMoved(pointerId, position);
        // Hover answers come from what the module has processed, so a move must be followed by
        // this call before a test asks.
        program.inputModule->Process();
    }

    // Declared before the program, so it records from before the program is built until after it
    // is destroyed.
    Platform::Testing::ScopedRecordingLogHandler log;
    PresentationProgram program;
    InputManager* manager = nullptr;
};

TEST_F(InputManagerTest, PausersPauseWhileAnyWantsItAndEveryChangeIsAnnounced) {
    FakePauser first;
    FakePauser second;
    FakePauser nonPausing;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool paused;
    };
    // The order tells a set of pausers from a plain counter. The first pauser announces itself
    // twice but closes once; a counter would go 1, 2, 3, then 2 and 1 as the first and second
    // close, and stay paused. With a set, the second pauser's close leaves nobody and the pause
    // ends. Closing a pauser that is not in the set changes nothing.
    const Step steps[] = {
        {"the first opens", [&] { Change(first, true); }, true},
        {"the second opens", [&] { Change(second, true); }, true},
        {"the first announces again", [&] { Change(first, true); }, true},
        {"a non-pausing one opens", [&] { Change(nonPausing, false); }, true},
        {"the first closes", [&] { Change(first, false); }, true},
        {"the non-pausing one closes", [&] { Change(nonPausing, false); }, true},
        {"the second closes", [&] { Change(second, false); }, false},
        {"the second closes again", [&] { Change(second, false); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(manager->IsInputPaused(), step.paused);
        // The pause message follows every change, changed or not, after the mobile state.
        EXPECT_EQ(program.TakeMessages(), (Messages{"Mobile 0", step.paused ? "Pause on" : "Pause off"}));
    }
}

TEST_F(InputManagerTest, AMessageWithoutAPauserIsIgnored) {
    // The empty message list shows that the manager stops before it announces anything, whereas a
    // change from a real pauser announces the state even when it stays the same.
    program.Publish(InputPauserChangedEventArgs(nullptr));
    EXPECT_TRUE(program.TakeMessages().empty());
    EXPECT_FALSE(manager->IsInputPaused());
}

TEST_F(InputManagerTest, ADestroyedPauserNoLongerPausesAndIsNeverAskedAgain) {
    Platform::Engine::GameObject& object = program.scene->CreateGameObject("Pauser");
    auto* pauser = object.AddComponent<PauserComponent>();
    Change(*pauser);
    ASSERT_TRUE(manager->IsInputPaused());
    // Nothing is published here, so the manager has to notice by itself that the pauser is gone.
    Platform::Engine::GameObject::DestroyImmediate(object);
    EXPECT_FALSE(manager->IsInputPaused()) << "the set keeps no destroyed pauser";
    FakePauser other;
    // A change from another pauser makes the manager work out the pause again, which must not
    // reach the destroyed object.
    Change(other, false);
    EXPECT_FALSE(manager->IsInputPaused());
}

TEST_F(InputManagerTest, OutsideTheGameTheIdleMapIsCurrentAndTheMobileStateIsWorkedOut) {
    // Starts from another map, so that finding the idle map afterwards proves the state message
    // switched it.
    ASSERT_TRUE(program.playerInput->SwitchCurrentActionMap("UI"));
    program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    EXPECT_EQ(program.CurrentMap(), "LoadingScreenInput");
    // The exact list also shows that a game state change announces the mobile state without a
    // pause message.
    EXPECT_EQ(program.TakeMessages(), (Messages{"Mobile 0"}));
}

TEST_F(InputManagerTest, EveryMapOfKorvoInputStaysEnabledWhateverThePlayerInputSwitches) {
    // This state message makes the player input switch to its idle map. The maps checked below
    // belong to the manager's own input asset and must not be disabled by that switch.
    program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    for (const Platform::Input::InputActionMap* map : manager->KorvoInput().Asset().ActionMaps()) {
        EXPECT_TRUE(map->Enabled()) << map->Name();
    }
}

// The game-ready step with the settings hub's view mode starting at Roaming.
struct GameReadyCase {
    bool testingMode;
    const char* map;
    // How many times the view mode setting is expected to announce a change during the game-ready
    // step.
    int viewModeMessages;
};
void PrintTo(const GameReadyCase& c, std::ostream* out) { *out << (c.testingMode ? "testing mode" : "production"); }

class InputManagerGameReady : public ::testing::TestWithParam<GameReadyCase> {};

TEST_P(InputManagerGameReady, SetsTheDefaultViewModeAndMakesItsMapCurrent) {
    const GameReadyCase& c = GetParam();
    ProgramOptions options;
    options.TestingMode = c.testingMode;
    PresentationProgram program(options);
    // Called for its effect: the manager has to exist before the state message is published, or
    // nothing would react to it.
    program.Manager();
    // Declared before the subscription, so the counter that the handler captures by reference
    // outlives it.
    int viewModeMessages = 0;
    auto subscription =
        program.container->Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()
            ->Subscribe([&viewModeMessages](auto message, Platform::Async::CancellationToken) {
                // The subscriber receives changes of other settings too, so only the view mode is
                // counted.
                if (message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) ++viewModeMessages;
                return Platform::Async::CompletedTask();
            });
    program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student"));
    EXPECT_EQ(program.CurrentMap(), c.map);
    EXPECT_EQ(viewModeMessages, c.viewModeMessages);
}

INSTANTIATE_TEST_SUITE_P(TestingModeOrNot, InputManagerGameReady,
                         ::testing::Values(
                             // Production starts in Tower: the setting changes and its handler switches the map.
                             GameReadyCase{false, "TowerModeInput", 1},
                             // Testing starts in Roaming, which the setting already holds: no setting message,
                             // yet the mode's map becomes current.
                             GameReadyCase{true, "RoamingModeInput", 0}));

TEST_F(InputManagerTest, AViewModeChangeClearsTheSelectionAndFollowsWithTheMap) {
    Platform::Engine::GameObject& selected = program.scene->CreateGameObject("Field");
    // A selected object counts as a focused UI element. The mode change has to clear it, so that a
    // field from the previous mode does not keep the focus.
    program.eventSystem->SetSelectedGameObject(&selected);
    ASSERT_TRUE(manager->IsUIElementFocused());
    SetViewMode(GameViewMode::Tower);
    EXPECT_EQ(program.CurrentMap(), "TowerModeInput");
    EXPECT_FALSE(manager->IsUIElementFocused());
    EXPECT_EQ(program.TakeMessages(), (Messages{"Mobile 0"}));
}

// A configuration that names no usable map keeps the current one, with an error.
struct MapFallbackCase {
    const char* what;
    // Edits the input configuration before the program is built from it.
    std::function<void(InputConfig&)> configure;
    // Causes the map switch that the edited configuration cannot satisfy.
    std::function<void(PresentationProgram&)> trigger;
    const char* error;
};
void PrintTo(const MapFallbackCase& c, std::ostream* out) { *out << c.what; }

class InputManagerMapFallback : public ::testing::TestWithParam<MapFallbackCase> {};

TEST_P(InputManagerMapFallback, LogsAnErrorAndKeepsTheCurrentMap) {
    const MapFallbackCase& c = GetParam();
    Platform::Testing::ScopedRecordingLogHandler log;
    ProgramOptions options;
    c.configure(options.Input);
    PresentationProgram program(options);
    program.Manager();
    // None of the cases asks for this map, so finding it still current after the trigger shows
    // that the failed switch left it alone.
    ASSERT_TRUE(program.playerInput->SwitchCurrentActionMap("UI"));
    c.trigger(program);
    EXPECT_EQ(program.CurrentMap(), "UI");
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Error, c.error)) << c.what;
}

// The program is taken by reference and must outlive the task. The settings hub starts in Roaming,
// so Tower is a real change and reaches the map lookup.
Platform::Async::Task<void> SetTowerMode(PresentationProgram& program) {
    Platform::Async::Task<bool> set = program.Settings().SetGameViewModeAsync(GameViewMode::Tower);
    co_await set;
}

// Three ways to end up without a map: the idle name is empty, the name is set but the asset has no
// such map, and the list of view modes has no entry for the mode. The last needs a settings change
// as its trigger, the other two a game state message.
INSTANTIATE_TEST_SUITE_P(
    Configurations, InputManagerMapFallback,
    ::testing::Values(MapFallbackCase{"no idle map", [](InputConfig& config) { config.IdleActionMap.clear(); },
                                      [](PresentationProgram& program) {
                                          program.PublishGameState(
                                              std::make_shared<Game::Startup::GameAuthStateEventArgs>());
                                      },
                                      "no idle action map is configured"},
                      MapFallbackCase{
                          "an idle map the asset lacks", [](InputConfig& config) { config.IdleActionMap = "Nope"; },
                          [](PresentationProgram& program) {
                              program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
                          },
                          "the player input has no action map 'Nope'"},
                      MapFallbackCase{"a view mode without an entry",
                                      [](InputConfig& config) { config.GameViewModeInputActionMapNames.clear(); },
                                      [](PresentationProgram& program) { program.Run(SetTowerMode(program)); },
                                      "no action map is configured for the view mode Tower"}));

// The mobile input state: (platform, on-screen controls on desktop, view mode, paused).
struct MobileCase {
    RuntimePlatform platform;
    bool onScreenControls;
    GameViewMode mode;
    bool paused;
    // Enabled and Visible are separate flags, so mobile input can be on while its controls are
    // hidden.
    MobileInputState expected;
};
void PrintTo(const MobileCase& c, std::ostream* out) {
    *out << Platform::Engine::ToString(c.platform) << (c.onScreenControls ? " with" : " without")
         << " on-screen controls, " << (c.mode == GameViewMode::Roaming ? "roaming" : "tower")
         << (c.paused ? ", paused" : "");
}

class InputManagerMobileState : public ::testing::TestWithParam<MobileCase> {};

TEST_P(InputManagerMobileState, FollowsPlatformSettingModeAndPause) {
    const MobileCase& c = GetParam();
    ProgramOptions options;
    options.Platform = c.platform;
    options.EnableOnScreenControlsForNonMobile = c.onScreenControls;
    PresentationProgram program(options);
    InputManager& manager = program.Manager();
    // The lambda captures nothing and takes what it needs as parameters, because a coroutine keeps
    // its parameters in its own frame while captures stay in the closure object and end with it.
    program.Run([](PresentationProgram& p, GameViewMode mode) -> Platform::Async::Task<void> {
        Platform::Async::Task<bool> set = p.Settings().SetGameViewModeAsync(mode);
        co_await set;
    }(program, c.mode));
    FakePauser pauser;
    pauser.pause = c.paused;
    // Throws away what start-up and the mode change announced, so the first message left is the
    // one caused by the pauser below.
    program.TakeMessages();
    // Published even when the case is not paused: a change from a pauser that does not want a
    // pause still makes the manager work out and announce the mobile state.
    program.Publish(InputPauserChangedEventArgs(&pauser));
    EXPECT_EQ(manager.MobileInputState(), c.expected);
    EXPECT_EQ(manager.IsMobileInputEnabled(), HasFlag(c.expected, MobileInputState::Enabled));
    // The mobile state is announced before the pause state, so it is the front message. It carries
    // the flags as a number, for example "Mobile 1" for Enabled alone.
    EXPECT_EQ(program.TakeMessages().front(), "Mobile " + std::to_string(static_cast<int>(c.expected)));
}

constexpr auto Enabled = MobileInputState::Enabled;
// The on-screen controls are to be drawn as well, not just listened to.
constexpr auto Shown = MobileInputState::Enabled | MobileInputState::Visible;
constexpr auto None = MobileInputState::None;

// The rows follow one rule. Enabled needs a phone platform or the on-screen setting; Visible needs
// Enabled, the roaming mode and no pause. Android in roaming gives both flags, and a pause takes
// Visible away but leaves Enabled. LinuxPlayer without the setting gives None in either mode, and
// with it behaves as a phone does.
INSTANTIATE_TEST_SUITE_P(
    Table, InputManagerMobileState,
    ::testing::Values(MobileCase{RuntimePlatform::Android, false, GameViewMode::Roaming, false, Shown},
                      MobileCase{RuntimePlatform::Android, false, GameViewMode::Roaming, true, Enabled},
                      MobileCase{RuntimePlatform::IPhonePlayer, false, GameViewMode::Tower, false, Enabled},
                      MobileCase{RuntimePlatform::LinuxPlayer, false, GameViewMode::Roaming, false, None},
                      MobileCase{RuntimePlatform::LinuxPlayer, false, GameViewMode::Tower, true, None},
                      MobileCase{RuntimePlatform::LinuxPlayer, true, GameViewMode::Tower, false, Enabled},
                      MobileCase{RuntimePlatform::LinuxPlayer, true, GameViewMode::Roaming, false, Shown},
                      MobileCase{RuntimePlatform::WindowsPlayer, true, GameViewMode::Roaming, true, Enabled}));

TEST(InputManagerMobile, APausingPopupHidesTheControlsAndTheyComeBackWhenItCloses) {
    ProgramOptions options;
    options.Platform = RuntimePlatform::Android;
    PresentationProgram mobile(options);
    InputManager& mobileManager = mobile.Manager();
    FakePauser pauser;
    // Publishes the pauser's wish and answers the mobile state that results. The first call, with
    // false, merely makes the manager work the state out once.
    const auto change = [&](bool pause) {
        pauser.pause = pause;
        mobile.Publish(InputPauserChangedEventArgs(&pauser));
        return mobileManager.MobileInputState();
    };
    EXPECT_EQ(change(false), Shown) << "the hub starts in Roaming";
    EXPECT_EQ(change(true), Enabled);
    EXPECT_EQ(change(false), Shown);
}

TEST_F(InputManagerTest, SwitchingOnScreenControlsOnOnDesktopInTowerModeEnablesThem) {
    SetViewMode(GameViewMode::Tower);
    EXPECT_EQ(manager->MobileInputState(), None);
    program.Run(program.Settings().SetEnableOnScreenControlsForNonMobileAsync(true));
    EXPECT_EQ(manager->MobileInputState(), Enabled);
    // The first message comes from the switch to Tower and the second from the setting, so turning
    // the controls on is announced at once, without waiting for another mode change.
    EXPECT_EQ(program.TakeMessages(), (Messages{"Mobile 0", "Mobile 1"}));
}

TEST_F(InputManagerTest, HoverAndHitTestsCountOnlyObjectsOnTheUILayers) {
    MakeElement(UILayer);
    // Moved 200 to the right of the first element, so it covers x from 300 to 400. The point (350,
    // 150) therefore lies on a real element, and only its layer keeps it from counting.
    MakeElement(0).GetRectTransform()->SetAnchoredPosition({300.0f, 100.0f});
    const int mouseId = program.mouse->DeviceId();
    // The point is empty, yet the first call answers true. The same question is asked again below
    // to get the real answer, and callers must not rely on the first one.
    EXPECT_TRUE(manager->HasUIElementAt({10.0f, 10.0f})) << "the first call only prepares the hit test";
    EXPECT_FALSE(manager->HasUIElementAt({10.0f, 10.0f}));
    EXPECT_TRUE(manager->HasUIElementAt({150.0f, 150.0f}));
    EXPECT_FALSE(manager->HasUIElementAt({350.0f, 150.0f})) << "layer 0 is no UI layer";

    MoveUIPointer(mouseId, {150.0f, 150.0f});
    EXPECT_TRUE(manager->IsUIElementHovered(mouseId));
    EXPECT_FALSE(manager->IsUIElementHovered(mouseId + 100)) << "a pointer the module does not know";
    MoveUIPointer(mouseId, {350.0f, 150.0f});
    EXPECT_FALSE(manager->IsUIElementHovered(mouseId));
}

// Where IsUIElementHovered(-1) looks: the devices there are when the manager is made and
// those added after it.
struct HoverCase {
    const char* what;
    // Decides whether a mouse is present before the manager is made. If not, the manager has no
    // pointer device of its own and must use its fallbacks.
    bool mouseAtStart;
    // Adds devices after the manager is made; answers the id the UI pointer must have.
    std::function<int(PresentationProgram&)> afterStart;
};
void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.what; }

class InputManagerCurrentPointer : public ::testing::TestWithParam<HoverCase> {};

TEST_P(InputManagerCurrentPointer, FallsBackFromThePointerToThePrimaryTouchToTheMouse) {
    const HoverCase& c = GetParam();
    Platform::Testing::ScopedRecordingLogHandler log;
    ProgramOptions options;
    options.WithMouse = c.mouseAtStart;
    PresentationProgram program(options);
    InputManager& manager = program.Manager();
    // Runs after the manager is made, so devices added here were unknown to it at start.
    const int pointerId = c.afterStart(program);
    Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Element", *program.canvasRect);
    rect.GetGameObject().SetLayer(UILayer);
    rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    // The element fills the canvas, so (400, 300) lies on it and (-50, -50) lies outside.
    Platform::Ui::UIObjects::Stretch(rect);

    program.inputModule->PointerMoved(pointerId, {400.0f, 300.0f});
    program.inputModule->Process();
    // The module knows just the pointer with the expected id. If the manager resolved -1 to any
    // other device, the answer would be false, so a true here proves the choice of pointer.
    EXPECT_TRUE(manager.IsUIElementHovered(-1)) << c.what;
    program.inputModule->PointerMoved(pointerId, {-50.0f, -50.0f});
    program.inputModule->Process();
    EXPECT_FALSE(manager.IsUIElementHovered(-1)) << c.what;
}

// Plugs in a touchscreen, presses its first touch under the given id and hands the id back, so
// that a case can use it directly as the expected pointer id. Id and press are queued together and
// arrive in one update.
int PressFirstFinger(PresentationProgram& program, int touchId) {
    auto& screen = program.input.AddDevice<Platform::Input::Touchscreen>();
    program.input.QueueValue(screen.Touch(0)["touchId"], static_cast<float>(touchId));
    program.input.QueuePress(screen.Touch(0)["press"]);
    program.input.Update();
    return touchId;
}

// The cases walk down the order of fallback. A mouse present at start wins; without one, a primary
// touch with id 7 makes 7 the pointer id; a touch with id -1 is passed over for the mouse; and
// without a touchscreen the mouse is used directly.
INSTANTIATE_TEST_SUITE_P(Devices, InputManagerCurrentPointer,
                         ::testing::Values(HoverCase{"the pointer device", true,
                                                     [](PresentationProgram& p) { return p.mouse->DeviceId(); }},
                                           HoverCase{"no pointer at start: the primary touch", false,
                                                     [](PresentationProgram& p) { return PressFirstFinger(p, 7); }},
                                           HoverCase{"a primary touch without an id: the mouse", false,
                                                     [](PresentationProgram& p) {
                                                         // The finger is pressed but has no usable id, so the
                                                         // mouse added next must be chosen even though a
                                                         // touch is going on.
                                                         PressFirstFinger(p, -1);
                                                         return p.input.AddDevice<Platform::Input::Mouse>().DeviceId();
                                                     }},
                                           HoverCase{"no touchscreen: the mouse", false, [](PresentationProgram& p) {
                                                         return p.input.AddDevice<Platform::Input::Mouse>().DeviceId();
                                                     }}));

TEST_F(InputManagerTest, AReplacedUIInputModuleAndAReplacedPointerDeviceAreFoundAgain) {
    MakeElement();
    MoveUIPointer(program.mouse->DeviceId(), {150.0f, 150.0f});
    ASSERT_TRUE(manager->IsUIElementHovered(-1));

    // A new event system with its module in place of the old one.
    Platform::Engine::GameObject::DestroyImmediate(program.eventSystem->GetGameObject());
    Platform::Engine::GameObject& events = program.scene->CreateGameObject("EventSystem 2");
    events.AddComponent<Platform::Ui::EventSystem>();
    // The fixture's pointer is redirected as well, because MoveUIPointer works through it and the
    // old module went with its event system.
    program.inputModule = events.AddComponent<Platform::Ui::UIInputModule>();
    EXPECT_FALSE(manager->IsUIElementHovered(-1)) << "the new module has not seen the pointer yet";
    MoveUIPointer(program.mouse->DeviceId(), {150.0f, 150.0f});
    EXPECT_TRUE(manager->IsUIElementHovered(-1));

    // The mouse unplugged and another plugged in.
    program.input.RemoveDevice(*program.mouse);
    // Starts away from zero, so the check below shows that a failed call resets the output instead
    // of leaving it untouched.
    Vector2 position{1.0f, 1.0f};
    EXPECT_FALSE(manager->TryGetPointerPosition(position));
    EXPECT_EQ(position, Vector2());
    // The manager is not told about the new mouse, so it has to look for a device again when it is
    // next asked for the position.
    auto& replacement = program.input.AddDevice<Platform::Input::Mouse>();
    program.input.QueueValue(replacement.Position(), Vector2(42.0f, 24.0f));
    program.input.Update();
    EXPECT_TRUE(manager->TryGetPointerPosition(position));
    EXPECT_EQ(position, Vector2(42.0f, 24.0f));
}

TEST_F(InputManagerTest, WithoutAnEventSystemNothingIsHoveredFocusedOrHit) {
    // Uses up the first call, which answers true whatever lies at the point. Without it the last
    // check would meet that answer instead of the one for a missing event system.
    manager->HasUIElementAt({0.0f, 0.0f});
    Platform::Engine::GameObject::DestroyImmediate(program.eventSystem->GetGameObject());
    EXPECT_FALSE(manager->IsUIElementHovered(-1));
    EXPECT_FALSE(manager->IsUIElementFocused());
    EXPECT_FALSE(manager->HasUIElementAt({150.0f, 150.0f}));
}

// Without a pointer device: the error at start-up, where a window feeds the devices (a
// keyboard but no pointer), and no position. The server and a headless player (no device
// at all) have none by design and say nothing of it.
struct NoPointerCase {
    const char* name;
    // Sets both the batch mode option and the platform, LinuxServer or LinuxPlayer.
    bool batchMode;
    // When false, the keyboard is taken away too, which leaves a player with no device at all.
    bool anyDevice;
    // How often start-up must log the missing pointer.
    std::size_t errors;
};
void PrintTo(const NoPointerCase& c, std::ostream* out) { *out << c.name; }

class InputManagerWithoutPointer : public ::testing::TestWithParam<NoPointerCase> {};

TEST_P(InputManagerWithoutPointer, LogsOnlyWhereAPointerWasToBeHadAndAnswersNoPosition) {
    Platform::Testing::ScopedRecordingLogHandler log;
    ProgramOptions options;
    options.WithMouse = false;
    options.BatchMode = GetParam().batchMode;
    options.Platform = GetParam().batchMode ? RuntimePlatform::LinuxServer : RuntimePlatform::LinuxPlayer;
    PresentationProgram program(options);
    // Done before the manager is made, because start-up is when it decides whether a missing
    // pointer is worth an error.
    if (!GetParam().anyDevice) program.input.RemoveDevice(*program.keyboard);
    InputManager& manager = program.Manager();
    Vector2 position{3.0f, 3.0f};
    EXPECT_FALSE(manager.TryGetPointerPosition(position));
    EXPECT_EQ(position, Vector2());
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error, "Pointer device not found for platform: LinuxPlayer"),
              GetParam().errors);
    // The count above matches the text for LinuxPlayer only. This shorter text would also catch
    // the error under another platform's name, so the server cases really have to stay silent.
    EXPECT_EQ(log.Contains(Platform::Log::LogType::Error, "Pointer device not found"), GetParam().errors > 0);
}

// Only a windowed player that has some device logs the error. Batch mode silences it with or
// without a keyboard, and so does the absence of devices outside batch mode.
INSTANTIATE_TEST_SUITE_P(WindowedHeadlessAndServer, InputManagerWithoutPointer,
                         ::testing::Values(NoPointerCase{"windowed player", false, true, 1},
                                           NoPointerCase{"headless player", false, false, 0},
                                           NoPointerCase{"server", true, true, 0},
                                           NoPointerCase{"server without devices", true, false, 0}));

TEST_F(InputManagerTest, TheActionContractAttachesToThePerformedPhase) {
    // Used through the interface, so the test covers what other code sees of the manager.
    IInputManager& contract = *manager;
    IInputAction* toggle = contract.FindAction("UI", "ToggleAdminPanel");
    ASSERT_NE(toggle, nullptr);
    // Asking twice gives the same object, so a handler added through one lookup can be removed
    // through another. An unknown map or action gives null, not an error.
    EXPECT_EQ(contract.FindAction("UI", "ToggleAdminPanel"), toggle);
    EXPECT_EQ(contract.FindAction("UI", "NoSuchAction"), nullptr);
    EXPECT_EQ(contract.FindAction("NoSuchMap", "ToggleAdminPanel"), nullptr);
    int performed = 0;
    const PerformedHandlerId id = toggle->AddPerformedHandler([&performed] { ++performed; });
    program.input.QueuePress((*program.keyboard)["f8"]);
    program.input.Update();
    // The release is part of the check: a full press and release must call the handler once, not
    // once for each phase of the action.
    program.input.QueueRelease((*program.keyboard)["f8"]);
    program.input.Update();
    EXPECT_EQ(performed, 1);
    toggle->RemovePerformedHandler(id);
    // Removing the same id a second time has to be harmless. The key press that follows shows that
    // the handler is really gone, since the count stays at 1.
    toggle->RemovePerformedHandler(id);
    program.input.QueuePress((*program.keyboard)["f8"]);
    program.input.Update();
    EXPECT_EQ(performed, 1);
}

}  // namespace
}  // namespace Game::Input
