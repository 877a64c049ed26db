/*
 * Follows input from devices and on-screen controls to what a character reads. One path goes from
 * a device through named actions to the action source, and on through a proxy to the character.
 * The other goes from a virtual joystick or button through its manager to the virtual source,
 * which can also take buttons from the action source. Device events need an engine step before
 * they can be read, whereas the virtual joystick and button are read right after they change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/ActionInputSource.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/ICharacterCamera.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputProxy.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/OnScreenButton.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Input/Testing/FakeCharacterCamera.h"
#include "Platform/Input/VirtualControl.h"
#include "Platform/Input/VirtualControlsManager.h"
#include "Platform/Input/VirtualInputSource.h"
#include "Platform/Input/VirtualJoystick.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Input {
namespace {

using Character::ButtonAction;
using Engine::Vector2;
using Platform::Input::Testing::FakeCharacterCamera;

// Horizontal is built from two keys, a for -1 and d for 1. Change Speeds is bound to the derived
// shift control, so either shift key drives it.
constexpr const char* Actions = R"({"name":"Player","maps":[{"name":"Roaming","actions":[
    {"name":"Horizontal","type":"PassThrough","expectedControlType":"Axis"},
    {"name":"Jump","type":"Button"},{"name":"Change Speeds","type":"Button"},
    {"name":"Look","type":"Value","expectedControlType":"Vector2"}],
    "bindings":[
    {"name":"1D Axis","path":"1DAxis","action":"Horizontal","isComposite":true},
    {"name":"negative","path":"<Keyboard>/a","action":"Horizontal","isPartOfComposite":true},
    {"name":"positive","path":"<Keyboard>/d","action":"Horizontal","isPartOfComposite":true},
    {"path":"<Keyboard>/space","action":"Jump"},{"path":"<Keyboard>/shift","action":"Change Speeds"},
    {"path":"<Gamepad>/rightStick","action":"Look"}]}]})";

// The engine on the stepped clock, an input system updated on its frames with a keyboard
// and a gamepad, and the scene's player-input object with its action source.
class VirtualControlsTest : public ::testing::Test {
protected:
    VirtualControlsTest() {
        std::string error;
        asset = std::shared_ptr<InputActionAsset>(InputActionAsset::FromJson(Actions, error));
        EXPECT_TRUE(asset) << error;
        engine.Get().Scenes().RegisterScene("Scenes/Controls.scene", [](Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Controls.scene");
        Engine::GameObject& playerObject = scene->CreateGameObject("PlayerInput");
        auto* player = playerObject.AddComponent<PlayerInput>();
        player->SetDefaultActionMap("Roaming");
        player->SetActions(asset);
        source = playerObject.AddComponent<ActionInputSource>();
        // Runs one frame with the components in place before a test queues its first event.
        engine.Step();
    }

    // The controls' parent with its manager, which hears the camera.
    VirtualControlsManager& MakeManager() {
        // Has to be called before AddControl, which puts its objects under the parent made here.
        Engine::GameObject& camera = scene->CreateGameObject("Camera");
        characterCamera = camera.AddComponent<FakeCharacterCamera>();
        controls = &scene->CreateGameObject("Controls");
        auto* manager = controls->AddComponent<VirtualControlsManager>();
        manager->cameraObject = &camera;
        manager->SetVirtualInput(virtualInput);
        // Gives the virtual source the action source to fall back on when the manager does not
        // allow button input.
        virtualInput->SetPlayerInput(source);
        return *manager;
    }
    template <class T>
    T& AddControl(const char* name) {
        Engine::GameObject& object = scene->CreateGameObject(name);
        // The parent is set before the component is added, so a control already sits below the
        // manager when it is attached.
        object.GetTransform().SetParent(&controls->GetTransform());
        return *object.AddComponent<T>();
    }

    Platform::Testing::SteppedEngine engine;
    InputSystem input;
    Keyboard& keyboard = input.AddDevice<Keyboard>();
    Gamepad& gamepad = input.AddDevice<Gamepad>();
    std::shared_ptr<InputActionAsset> asset;
    Engine::Scene* scene = nullptr;
    ActionInputSource* source = nullptr;
    std::shared_ptr<VirtualInputSource> virtualInput = std::make_shared<VirtualInputSource>();
    FakeCharacterCamera* characterCamera = nullptr;
    Engine::GameObject* controls = nullptr;
};

TEST_F(VirtualControlsTest, TheActionSourceReadsActionsByNameWithTheirFrameEdgesAndDoublePresses) {
    // A key takes a plain value as well as a press. As the positive half of the composite, d = 1
    // gives an axis of 1.
    input.QueueValue(keyboard.Key("d"), 1.0f);
    input.QueuePress(keyboard.Key("space"));
    input.QueueValue(gamepad.RightStick(), Vector2{0.5f, -0.5f});
    engine.Step();
    EXPECT_FLOAT_EQ(source->GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(source->GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_TRUE(source->GetButton("Jump"));
    EXPECT_TRUE(source->GetButtonDown("Jump"));
    EXPECT_FALSE(source->GetDoublePress("Jump")) << "a first press is no double press";
    EXPECT_FLOAT_EQ(source->GetLookVector().x, 0.5f);
    // A name without an action reads as zero or not pressed; it does not throw.
    EXPECT_FLOAT_EQ(source->GetAxis("No such action"), 0.0f);
    EXPECT_FALSE(source->GetButton("No such action"));

    input.QueueRelease(keyboard.Key("space"));
    // The step's argument is the time that passes, which the double-press check below depends on.
    engine.Step(0.1);
    EXPECT_FALSE(source->GetButtonDown("Jump"));
    EXPECT_TRUE(source->GetButtonUp("Jump"));
    // Pressed again 0.2 s after the first press: within the double-press time.
    input.QueuePress(keyboard.Key("space"));
    engine.Step(0.1);
    EXPECT_TRUE(source->GetDoublePress("Jump"));
    input.QueueRelease(keyboard.Key("space"));
    // The wait is spent in the step that takes the release, so the next press comes too late to
    // pair with the one before.
    engine.Step(0.5);
    input.QueuePress(keyboard.Key("space"));
    engine.Step();
    EXPECT_TRUE(source->GetButtonDown("Jump"));
    EXPECT_FALSE(source->GetDoublePress("Jump")) << "0.5 s after the previous press";
}

TEST_F(VirtualControlsTest, TheProxyAnswersForItsTargetAndUndoesTheLinkWhenDestroyed) {
    Engine::GameObject& character = scene->CreateGameObject("Character");
    // This is the character's PlayerInput, a different class from the one in this namespace that
    // carries the action maps.
    auto* characterInput = character.AddComponent<Character::PlayerInput>();
    auto* proxy = character.AddComponent<InputProxy>();
    EXPECT_FLOAT_EQ(proxy->GetAxis("Horizontal"), 0.0f) << "no target yet";
    // After a step the link is checked from both ends: the character reads from the proxy, and the
    // source knows which object it is linked to.
    proxy->SetTarget(source);
    engine.Step();
    ASSERT_TRUE(proxy->IsLinked());
    EXPECT_EQ(characterInput->GetSource(), proxy);
    EXPECT_EQ(source->LinkedObject(), &character);

    // The value travels the whole chain: the a key makes the composite -1, the source reads it,
    // and the proxy hands it to the character.
    input.QueueValue(keyboard.Key("a"), 1.0f);
    engine.Step();
    EXPECT_FLOAT_EQ(characterInput->GetAxis("Horizontal"), -1.0f);

    // The component is destroyed at once, so the links must be gone without another step. A
    // pointer left on either side would refer to a proxy that no longer exists.
    Engine::GameObject::DestroyComponentImmediate(*proxy);
    EXPECT_EQ(characterInput->GetSource(), nullptr);
    EXPECT_EQ(source->LinkedObject(), nullptr);
}

TEST_F(VirtualControlsTest, TheJoystickScalesTheFingerOffsetByItsRadiusWithinTheUnitCircle) {
    VirtualControlsManager& manager = MakeManager();
    auto& stick = AddControl<VirtualJoystick>("Stick");
    stick.radius = 100.0f;
    stick.deadZone = 0.1f;
    struct Case {
        Vector2 offset;
        Vector2 value;
    };
    // With a radius of 100, (50, 0) becomes 0.5, unchanged by the dead zone of 0.1. (300, 400) has
    // length 500 and is cut to the unit circle, keeping its direction: (0.6, 0.8). (3, 4) has
    // length 5, that is 0.05 of the radius, and falls inside the dead zone. The centre has no
    // direction at all and must still read as zero.
    const Case cases[] = {
        {{50, 0}, {0.5f, 0}}, {{0, -100}, {0, -1}}, {{300, 400}, {0.6f, 0.8f}}, {{3, 4}, {0, 0}}, {{0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        // One stick serves all rows, so a value has to replace the last one completely; the two
        // zero rows come after a full deflection.
        stick.SetStickOffset(c.offset);
        EXPECT_NEAR(manager.GetAxis("Horizontal"), c.value.x, 1e-6);
        EXPECT_NEAR(manager.GetAxis("Vertical"), c.value.y, 1e-6);
    }
}

TEST_F(VirtualControlsTest, TheManagerShowsItsControlsExactlyWhileTheCameraFollowsACharacter) {
    VirtualControlsManager& manager = MakeManager();
    auto& jump = AddControl<VirtualButton>("Jump");
    jump.inputName = "Jump";
    // The controls are hidden and the manager is known to the virtual source once this frame has
    // run.
    engine.Step();
    EXPECT_FALSE(controls->IsActiveSelf()) << "no character yet";
    EXPECT_EQ(virtualInput->GetVirtualControlsManager(), &manager);

    Engine::GameObject& character = scene->CreateGameObject("Character");
    // Attaching the camera takes effect immediately: the controls are checked without a step in
    // between.
    characterCamera->Attach(&character);
    ASSERT_TRUE(controls->IsActiveSelf());
    EXPECT_EQ(manager.Character(), &character);

    jump.Press();
    EXPECT_TRUE(virtualInput->GetButton("Jump", ButtonAction::GetButton));
    EXPECT_TRUE(virtualInput->GetButton("Jump", ButtonAction::GetButtonDown));
    // Going down and coming up are edges that belong to one frame. After this step the button is
    // still held, but no longer newly pressed.
    engine.Step();
    EXPECT_TRUE(virtualInput->GetButton("Jump", ButtonAction::GetButton));
    EXPECT_FALSE(virtualInput->GetButton("Jump", ButtonAction::GetButtonDown)) << "pressed in the frame before";
    jump.Release();
    EXPECT_TRUE(virtualInput->GetButton("Jump", ButtonAction::GetButtonUp));

    // Without button input allowed, buttons come from the player input's actions.
    manager.allowButtonInput = false;
    // The virtual button has been released, so a press seen after this step can only come from the
    // space key through the Jump action.
    input.QueuePress(keyboard.Key("space"));
    engine.Step();
    EXPECT_TRUE(virtualInput->GetButton("Jump", ButtonAction::GetButtonDown));
    manager.allowButtonInput = true;

    // The button is still held when the camera lets go of the character. Hiding the controls has
    // to clear it, or the jump would stay pressed with nothing left on the screen to release. The
    // space key has not been released either, so the player input's actions must not answer in its
    // place.
    jump.Press();
    characterCamera->Attach(nullptr);
    EXPECT_FALSE(controls->IsActiveSelf());
    EXPECT_FALSE(virtualInput->GetButton("Jump", ButtonAction::GetButton)) << "a hidden control reads as none";
}

TEST_F(VirtualControlsTest, AnOnScreenButtonDrivesTheControlItsPathNamesAndLetsGoWhenDisabled) {
    Engine::GameObject& object = scene->CreateGameObject("Sprint");
    auto* button = object.AddComponent<OnScreenButton>();
    button->controlPath = "<Keyboard>/leftShift";
    Ui::PointerEventData pointer(nullptr);
    // The button acts on the left shift key itself, so its press passes through the keyboard and
    // the action bindings and needs a step to arrive.
    button->OnPointerDown(pointer);
    engine.Step();
    EXPECT_TRUE(source->GetButton("Change Speeds")) << "the action bound to either shift key";
    // No pointer-up follows. Disabling the button has to send the zero itself, or the shift key
    // would stay down.
    object.SetActive(false);
    engine.Step();
    EXPECT_FALSE(source->GetButton("Change Speeds"));
    EXPECT_EQ(button->LastSentValue(), 0.0f);
}

TEST_F(VirtualControlsTest, AnOnScreenButtonAddsADeviceOfItsLayoutWhenTheSystemHasNoneAndLogsAPathToNothing) {
    Platform::Testing::ScopedRecordingLogHandler log;
    // Takes away the one keyboard; the fixture's reference to it is not used after this.
    input.RemoveDevice(keyboard);
    Engine::GameObject& object = scene->CreateGameObject("Sprint");
    auto* button = object.AddComponent<OnScreenButton>();
    button->controlPath = "<Keyboard>/leftShift";
    Ui::PointerEventData pointer(nullptr);
    button->OnPointerDown(pointer);
    engine.Step();
    EXPECT_NE(input.GetDevice<Keyboard>(), nullptr);
    // The action was bound before the new keyboard existed, so this also shows that its bindings
    // reach devices added later.
    EXPECT_TRUE(source->GetButton("Change Speeds"));

    button->controlPath = "<Keyboard>/noSuchKey";
    // The path is changed while the button is in use, and the new one is looked up on the next
    // pointer event. Two events on the same bad path give one error, and since the count covers
    // the whole test, the working path logged none.
    button->OnPointerUp(pointer);
    button->OnPointerUp(pointer);
    EXPECT_EQ(log.Count(Log::LogType::Error), 1u) << "logged once per path";
}

TEST_F(VirtualControlsTest, ATouchBeginsMovesStaysAndEndsWithItsStartPositionKept) {
    auto& screen = input.AddDevice<Touchscreen>();
    InputControl& touch = screen.Touch(1);
    // Press and position arrive in the same frame, so the touch begins at (10, 20) and not at the
    // rest position.
    input.QueuePress(touch["press"]);
    input.QueueValue(touch["position"], Vector2{10, 20});
    engine.Step();
    EXPECT_EQ(screen.Phase(1), TouchPhase::Began);
    EXPECT_EQ(screen.Phase(0), TouchPhase::None);
    input.QueueValue(touch["position"], Vector2{15, 20});
    input.QueueValue(touch["delta"], Vector2{5, 0});
    engine.Step();
    EXPECT_EQ(screen.Phase(1), TouchPhase::Moved);
    // With no event in this frame the delta falls back to zero, and a finger still down turns from
    // Moved to Stationary.
    engine.Step();
    EXPECT_EQ(screen.Phase(1), TouchPhase::Stationary);
    input.QueueRelease(touch["press"]);
    engine.Step();
    EXPECT_EQ(screen.Phase(1), TouchPhase::Ended);
    // Ended lasts for a single frame; without further events the touch goes back to None.
    engine.Step();
    EXPECT_EQ(screen.Phase(1), TouchPhase::None);
    // The finger moved on to x = 15 and has since lifted, yet the start still reads (10, 20).
    EXPECT_FLOAT_EQ(screen.StartPosition(1).x, 10.0f);
    EXPECT_FLOAT_EQ(screen.StartPosition(1).y, 20.0f);
}

}  // namespace
}  // namespace Platform::Input
