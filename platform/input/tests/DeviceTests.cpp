/*
 * Drives an input system that is updated by hand and reads back what its devices and actions make
 * of queued events. A test queues values on controls, calls Update and then checks the controls,
 * because queueing alone leaves their state as it was. Press, Release and Set from the fixture
 * queue one event and update at once, so a test that needs several events in the same update
 * queues them itself. The last two tests cover the limit on events per update and the removal of
 * devices.
 */
#include "InputFixture.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Input {
namespace {

using Devices = InputFixture;
using Engine::Vector2;

TEST_F(Devices, EventsApplyAtTheNextUpdateInOrder) {
    input.QueuePress(keyboard["a"]);
    input.QueueValue(mouse.Position(), Vector2(5.0f, 6.0f));
    EXPECT_EQ(input.QueuedEventCount(), 2);
    EXPECT_FALSE(keyboard["a"].IsPressed());
    input.Update();
    EXPECT_TRUE(keyboard["a"].IsPressed());
    EXPECT_EQ(mouse.Position().ReadValue().AsVector2(), Vector2(5.0f, 6.0f));
    // A child of a vector control reads as a single number, which is held in x: the position's 6
    // is its y, yet it is read through x here.
    EXPECT_FLOAT_EQ(mouse["position/y"].ReadValue().x, 6.0f);
    EXPECT_EQ(input.UpdateCount(), 1);
    EXPECT_EQ(input.QueuedEventCount(), 0);
}

TEST_F(Devices, DeltasAndScrollingSumWithinAnUpdateAndReturnToRestAfter) {
    input.QueueValue(mouse.Delta(), Vector2(1.0f, 2.0f));
    input.QueueValue(mouse.Delta(), Vector2(3.0f, -1.0f));
    input.Update();
    // Both events fell in one update, so they add up: 1 + 3 = 4 and 2 - 1 = 1.
    EXPECT_EQ(mouse.Delta().ReadValue().AsVector2(), Vector2(4.0f, 1.0f));
    input.QueueValue(mouse.Delta(), Vector2(0.5f, 0.0f));
    input.Update();
    EXPECT_EQ(mouse.Delta().ReadValue().AsVector2(), Vector2(0.5f, 0.0f)) << "a new update starts a new sum";
    // Nothing is queued for this update; running it is enough to bring the delta back to zero.
    input.Update();
    EXPECT_EQ(mouse.Delta().ReadValue().AsVector2(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(mouse.Position().ReadValue().AsVector2(), Vector2(0.0f, 0.0f));
}

TEST_F(Devices, DerivedControlsReadTheirSources) {
    // Each direction of a stick reads its own half of an axis as a positive number or zero, so x =
    // -0.5 gives left 0.5 and right 0.
    Set(gamepad.LeftStick(), Vector2(-0.5f, 0.75f));
    EXPECT_FLOAT_EQ(gamepad["leftStick/up"].ReadValue().x, 0.75f);
    EXPECT_FLOAT_EQ(gamepad["leftStick/down"].ReadValue().x, 0.0f);
    EXPECT_FLOAT_EQ(gamepad["leftStick/left"].ReadValue().x, 0.5f);
    EXPECT_FLOAT_EQ(gamepad["leftStick/right"].ReadValue().x, 0.0f);

    // The pad is set as a whole and its direction buttons follow: y = -1 presses down and leaves
    // up released. The diagonal reads back as it was sent, without being normalised.
    Set(gamepad["dpad"], Vector2(1.0f, -1.0f));
    EXPECT_TRUE(gamepad["dpad/right"].IsPressed());
    EXPECT_TRUE(gamepad["dpad/down"].IsPressed());
    EXPECT_FALSE(gamepad["dpad/up"].IsPressed());
    EXPECT_EQ(gamepad["dpad"].ReadValue().AsVector2(), Vector2(1.0f, -1.0f));

    Press(keyboard["rightShift"]);
    EXPECT_TRUE(keyboard["shift"].IsPressed());
    Release(keyboard["rightShift"]);
    EXPECT_FALSE(keyboard["shift"].IsPressed());

    Press(mouse.LeftButton());
    EXPECT_TRUE(mouse.Press().IsPressed()) << "a mouse presses with its left button";
}

TEST_F(Devices, ThePrimaryTouchIsTheFirstFingerDownUntilAnotherComesDownAfterIt) {
    Touchscreen& screen = input.AddDevice<Touchscreen>();
    // Sends one finger's id, position and press in a single update. Each call runs its own update,
    // so two calls put their fingers down one after the other.
    const auto touch = [&](int index, int id, bool down, Vector2 at) {
        input.QueueValue(screen.Touch(index)["touchId"], static_cast<float>(id));
        input.QueueValue(screen.Touch(index)["position"], at);
        input.QueueValue(screen.Touch(index)["press"], down ? 1.0f : 0.0f);
        input.Update();
    };
    EXPECT_EQ(screen.PrimaryTouchIndex(), -1);
    touch(1, 7, true, Vector2(10.0f, 20.0f));
    // Touch 0 has the lower index but comes down second, while touch 1 is still held, so it does
    // not take over.
    touch(0, 8, true, Vector2(30.0f, 40.0f));
    EXPECT_EQ(screen.PrimaryTouchIndex(), 1);
    EXPECT_EQ(screen.Position().ReadValue().AsVector2(), Vector2(10.0f, 20.0f));
    EXPECT_FLOAT_EQ(screen.PrimaryTouch()["touchId"].ReadValue().x, 7.0f);
    EXPECT_TRUE(screen.Press().IsPressed());

    touch(1, 7, false, Vector2(11.0f, 21.0f));
    EXPECT_EQ(screen.PrimaryTouchIndex(), 1) << "a lifted primary finger stays primary";
    EXPECT_FALSE(screen.Press().IsPressed());
    EXPECT_EQ(screen["position"].ReadValue().AsVector2(), Vector2(11.0f, 21.0f));
    // Touch 0 has been down since before the lift and was not promoted by it. It takes a finger
    // coming down after the primary has lifted to replace it.
    touch(2, 9, true, Vector2(50.0f, 60.0f));
    EXPECT_EQ(screen.PrimaryTouchIndex(), 2);
    EXPECT_FLOAT_EQ(screen["primaryTouch/position/x"].ReadValue().x, 50.0f);
}

TEST_F(Devices, NamesCountUpAndTheCurrentDeviceIsTheOneUsedLast) {
    Gamepad& second = input.AddDevice<Gamepad>();
    EXPECT_EQ(gamepad.Name(), "Gamepad");
    EXPECT_EQ(second.Name(), "Gamepad1");
    EXPECT_EQ(second["buttonSouth"].Path(), "/Gamepad1/buttonSouth");
    EXPECT_EQ(input.GetDevice<Gamepad>(), &second) << "the latest added while none had an event";
    // An event outranks the order of adding: the first pad becomes current although the second was
    // added later.
    Press(gamepad["buttonSouth"]);
    EXPECT_EQ(input.GetDevice<Gamepad>(), &gamepad);
    EXPECT_EQ(input.GetDevice<Pointer>(), &mouse);
    EXPECT_EQ(input.GetDevice<Touchscreen>(), nullptr);
    EXPECT_EQ(input.GetDevice(gamepad.DeviceId()), &gamepad);
    // Layout names match without regard to case, and a mouse also answers to the layout Pointer.
    EXPECT_TRUE(gamepad.IsLayout("gamepad"));
    EXPECT_TRUE(mouse.IsLayout("Pointer"));
    EXPECT_THROW(keyboard["noSuchKey"], std::invalid_argument);
}

TEST_F(Devices, EventsAControlCannotTakeAreLoggedAndDropped) {
    Testing::ScopedRecordingLogHandler log;
    // Shift and the stick's up direction are derived from other controls and take no value of
    // their own, while a key takes a number and not a vector. The three are refused while being
    // queued: the count is 0 with no update run.
    input.QueueValue(keyboard["shift"], 1.0f);
    input.QueueValue(keyboard["a"], Vector2(1.0f, 0.0f));
    input.QueueValue(gamepad["leftStick/up"], 1.0f);
    EXPECT_EQ(input.QueuedEventCount(), 0);
    EXPECT_EQ(log.Count(Log::LogType::Error), 3u);
    EXPECT_TRUE(log.Contains(Log::LogType::Error, "Input control '/Keyboard/shift' cannot take a number"));
}

// Uses no fixture, since the fixture already owns an input system and a second one throws while
// the first is alive.
TEST(InputSystem, AFloodOfEventsWaitsForTheNextUpdateAndOnlyOneSystemIsCurrent) {
    InputSettings settings;
    settings.UpdateEachFrame = false;
    settings.MaxEventsPerUpdate = 2;
    InputSystem input(settings);
    EXPECT_THROW(InputSystem second, std::logic_error);
    EXPECT_EQ(&InputSystem::Current(), &input);
    Mouse& mouse = input.AddDevice<Mouse>();
    // With two events allowed per update, the five leave the queue as 2, 2 and 1. The first update
    // therefore sums to 2 with 3 waiting, and the last one reads 1.
    for (int i = 0; i < 5; ++i) input.QueueValue(mouse.Delta(), Vector2(1.0f, 0.0f));
    input.Update();
    EXPECT_FLOAT_EQ(mouse.Delta().ReadValue().x, 2.0f);
    EXPECT_EQ(input.QueuedEventCount(), 3);
    input.Update();
    input.Update();
    EXPECT_EQ(input.QueuedEventCount(), 0);
    EXPECT_FLOAT_EQ(mouse.Delta().ReadValue().x, 1.0f);
}

TEST_F(Devices, ARemovedDeviceCancelsItsActionsAndDropsItsEvents) {
    auto asset = Load(R"({"name":"T","maps":[{"name":"M","actions":[{"name":"Jump","type":"Button"}],
        "bindings":[{"path":"<Gamepad>/buttonSouth","action":"Jump"}]}]})");
    Record(*asset, false);
    asset->Enable();
    Gamepad& pad = input.AddDevice<Gamepad>();
    EXPECT_EQ(asset->FindAction("Jump")->Controls().size(), 2u) << "a device added later is bound too";
    Press(pad["buttonSouth"]);
    // This release is still queued when its device goes, so the cancel recorded below comes from
    // the removal and not from the event.
    input.QueueRelease(pad["buttonSouth"]);
    input.RemoveDevice(pad);
    EXPECT_EQ(TakePhases(), (Phases{"Jump:started", "Jump:performed", "Jump:canceled"}));
    EXPECT_EQ(input.QueuedEventCount(), 0);
    EXPECT_EQ(asset->FindAction("Jump")->Controls().size(), 1u);

    // Removed from inside a handler: it goes when the update is over.
    Gamepad& other = input.AddDevice<Gamepad>();
    // The handler runs inside the update that processes the press of the very pad it removes. The
    // press still reaches started and performed before the action is cancelled.
    auto removing =
        asset->FindAction("Jump")->Performed().Subscribe([&](const CallbackContext&) { input.RemoveDevice(other); });
    Press(other["buttonSouth"]);
    EXPECT_EQ(TakePhases(), (Phases{"Jump:started", "Jump:performed", "Jump:canceled"}));
    EXPECT_EQ(input.Devices().size(), 3u);
}

}  // namespace
}  // namespace Platform::Input
