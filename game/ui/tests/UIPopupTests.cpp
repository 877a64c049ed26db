/*
 * Toggles popups and checks what each toggle leaves behind: the messages published, the view's
 * active state, the scale and background colour, and whether game input is paused. TakeLog returns
 * the messages gathered so far and empties the log, so a test calls it just before the action it
 * measures. Toggle changes the state and announces it at once; Step advances the animation by a
 * frame and Settle runs it out, so immediate values are read before Settle and final ones after
 * it. The parameterised fixtures run one body over a table of cases, and the pause checks go
 * through the manager the popups share.
 */
#include <atomic>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::UI::Testing {
namespace {

using Platform::Engine::Color;
using Flags = UIElementVisibilityFlags;

// Compares alpha and red within 1e-4, which absorbs the rounding a tween accumulates; what names
// the case in a failure.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
}

// One toggle from a given state: the popup visible or hidden, its view switched off
// elsewhere or not, an animation halfway or settled; then the toggle's flags and the
// visibility asked for.
struct ToggleCase {
    const char* what;
    bool visibleNow;
    // False switches the view off by hand during setup. True leaves it as the setup toggles left
    // it, so in the row that shows while closing the view is already inactive.
    bool viewActive;
    bool animating;
    Flags flags;
    bool requested;
    // Right after the toggle.
    Messages messages;
    bool viewActiveAfter;
    // Read before another frame runs: an animated hide still stands at 1.0 here, an instant one is
    // already at 0.5.
    float scaleAfter;
    // Once every animation has run out.
    Messages animationMessages;
    float scaleSettled;
    Color colourSettled;
};
// GoogleTest finds this overload through the type's namespace and prints the case by name; without
// it a failure would show the struct's raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.what; }

// Every row runs on a newly constructed fixture, so no popup or message carries over from one row
// to the next.
class PopupToggle : public PopupTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(PopupToggle, AnnouncesAnimatesAndLeavesTheViewAsTheTableSays) {
    const ToggleCase& c = GetParam();
    UIPopup& popup = MakePopup();
    // A closing popup must first have been fully open, so the hidden and animating case also
    // starts with a show and settles it before the close begins.
    if (c.visibleNow || c.animating) {
        popup.Toggle(true);
        if (c.visibleNow && c.animating) {
            program.engine.Step(Frame);  // halfway up to 1.2: 0.85
        } else {
            Settle();
        }
    }
    if (!c.visibleNow && c.animating) {
        popup.Toggle(false);
        program.engine.Step(Frame);  // a quarter of the way down to 0.5: 0.875
    }
    if (!c.viewActive) ViewObject(popup).SetActive(false);
    // Drops the setup's messages. That includes the "Animate began" of an animation already under
    // way, which is why the row that shows while opening expects "Animate finished" alone.
    TakeLog();

    popup.Toggle(c.requested, c.flags);
    // Taken before any frame runs, so the toggle's own announcements are kept apart from the
    // animation's messages, which the second TakeLog collects.
    EXPECT_EQ(TakeLog(), c.messages);
    EXPECT_EQ(popup.IsVisible(), c.requested);
    EXPECT_EQ(ViewObject(popup).IsActiveSelf(), c.viewActiveAfter);
    EXPECT_NEAR(Scale(popup), c.scaleAfter, 1e-4f);

    Settle();
    EXPECT_EQ(TakeLog(), c.animationMessages);
    EXPECT_NEAR(Scale(popup), c.scaleSettled, 1e-4f);
    ExpectColor(Background(popup).GetColor(), c.colourSettled, c.what);
}

// Lists are compared whole, so the order counts: the pauser hears of a change before the
// visibility subscribers do. A popup made without a name adds none to its messages.
const Messages Shown{"Pauser shown", "Visibility shown"};
const Messages Hidden{"Pauser hidden", "Visibility hidden"};
const Messages Animated{"Animate began", "Animate finished"};

// Two rows differ only in ForceChange. Both show a popup that is one frame into opening, at 0.85:
// the plain show publishes nothing and lets the animation end, the forced one announces again and
// starts a new animation from 0.85. A hide whose view is already inactive announces but does not
// animate, so its scale stays 1.0 and its colour OpenColor. Forcing does not help where the popup
// is hidden and its view off: that row expects no message and no change.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupToggle,
    ::testing::Values(ToggleCase{"a hidden popup shows", false, false, false, Flags::None, true, Shown, true, 0.5f,
                                 Animated, 1.0f, OpenColor},
                      ToggleCase{"a visible popup hides: the close runs on the inactive view, its Finished published",
                                 true, true, false, Flags::None, false, Hidden, false, 1.0f, Animated, 0.5f,
                                 HiddenColor},
                      ToggleCase{"showing while opening lets the open animation finish",
                                 true,
                                 true,
                                 true,
                                 Flags::None,
                                 true,
                                 {},
                                 true,
                                 0.85f,
                                 {"Animate finished"},
                                 1.0f,
                                 OpenColor},
                      ToggleCase{"ForceChange replays the show from where it stands", true, true, true,
                                 Flags::ForceChange, true, Shown, true, 0.85f, Animated, 1.0f, OpenColor},
                      ToggleCase{"hiding with the view switched off elsewhere still announces",
                                 true,
                                 false,
                                 false,
                                 Flags::None,
                                 false,
                                 Hidden,
                                 false,
                                 1.0f,
                                 {},
                                 1.0f,
                                 OpenColor},
                      ToggleCase{"an instant hide jumps to the end",
                                 true,
                                 true,
                                 false,
                                 Flags::DontAnimate,
                                 false,
                                 Hidden,
                                 false,
                                 0.5f,
                                 {},
                                 0.5f,
                                 HiddenColor},
                      ToggleCase{"an instant show jumps to the end",
                                 false,
                                 false,
                                 false,
                                 Flags::DontAnimate,
                                 true,
                                 Shown,
                                 true,
                                 1.0f,
                                 {},
                                 1.0f,
                                 OpenColor},
                      ToggleCase{"hiding a hidden popup does nothing",
                                 false,
                                 false,
                                 false,
                                 Flags::None,
                                 false,
                                 {},
                                 false,
                                 0.5f,
                                 {},
                                 0.5f,
                                 HiddenColor},
                      ToggleCase{"a forced hide of a hidden popup with its view off does nothing",
                                 false,
                                 false,
                                 false,
                                 Flags::ForceChangeDontAnimate,
                                 false,
                                 {},
                                 false,
                                 0.5f,
                                 {},
                                 0.5f,
                                 HiddenColor},
                      ToggleCase{"showing while closing turns the animation round", false, true, true, Flags::None,
                                 true, Shown, true, 0.875f, Animated, 1.0f, OpenColor},
                      ToggleCase{"hiding while opening closes from where it stands", true, true, true, Flags::None,
                                 false, Hidden, false, 0.85f, Animated, 0.5f, HiddenColor}));

TEST_F(PopupTest, AnOnShowThatHidesThePopupAgainLeavesOnlyTheHidesMessages) {
    UIPopup& popup = MakePopup();
    // The listener hides the popup from inside the outer Toggle(true). Since hiding a hidden popup
    // does nothing, the popup must already count as visible when onShow runs, and the show's
    // announcement must come after the handlers.
    popup.onShow.AddListener([&popup] { popup.Toggle(false); });
    TakeLog();
    popup.Toggle(true);
    EXPECT_EQ(TakeLog(), Hidden) << "the outer show publishes nothing once its handler hid the popup";
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(ViewObject(popup).IsActiveSelf());
    EXPECT_FALSE(manager->IsInputPaused());
}

TEST_F(PopupTest, APopupThatClosesItselfWhenAnotherShowsPublishesInsideTheOthersPublish) {
    UIPopup& block = MakePopup("block");
    UIPopup& other = MakePopup("other");
    auto closer =
        program.container->Resolve<Platform::Bus::ISubscriber<UIPopupVisibilityChangedEventArgs>>()->Subscribe(
            [&block](const UIPopupVisibilityChangedEventArgs& args) {
                // Hiding block publishes again through this same handler. The first test stops
                // that nested call, and the visibility tests make it ignore popups that are
                // closing and a block that is already hidden.
                if (args.Popup() != &block && args.Popup()->IsVisible() && block.IsVisible()) block.Toggle(false);
            });
    block.Toggle(true);
    Settle();
    TakeLog();

    other.Toggle(true);
    // The other popup's two messages come first, because block closes only in reaction to the
    // second of them.
    EXPECT_EQ(TakeLog(), (Messages{"Pauser other shown", "Visibility other shown", "Pauser block hidden",
                                   "Visibility block hidden"}));
    EXPECT_FALSE(block.IsVisible());
    EXPECT_TRUE(manager->IsInputPaused()) << "the other popup pauses; the block popup left the set";
    other.Toggle(false);
    EXPECT_FALSE(manager->IsInputPaused());
}

// Ways a shown popup stops showing: none may leave game input paused.
struct StuckPauseCase {
    const char* what;
    // Ends the popup's showing; nextFrame runs one frame.
    std::function<void(UIPopup&, const std::function<void()>& nextFrame)> end;
};
void PrintTo(const StuckPauseCase& c, std::ostream* out) { *out << c.what; }

class PopupStuckPause : public PopupTest, public ::testing::WithParamInterface<StuckPauseCase> {};

TEST_P(PopupStuckPause, LeavesInputUnpaused) {
    // Takes in the exception that the throwing onHide case causes to be logged.
    Platform::Testing::ScopedRecordingLogHandler recorder;
    UIPopup& popup = MakePopup();
    popup.Toggle(true);
    Settle();
    // Without this the check for unpaused input would also pass for a popup that had never paused
    // it.
    ASSERT_TRUE(manager->IsInputPaused());
    GetParam().end(popup, [this] { program.engine.Step(Frame); });
    EXPECT_FALSE(manager->IsInputPaused()) << GetParam().what;
    EXPECT_EQ(program.messages.back(), "Pause off");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopupStuckPause,
    ::testing::Values(StuckPauseCase{"its view switched off elsewhere, then hidden",
                                     [](UIPopup& popup, const std::function<void()>&) {
                                         popup.ViewTransform()->GetGameObject().SetActive(false);
                                         popup.Toggle(false);
                                     }},
                      StuckPauseCase{"hidden with a throwing onHide",
                                     [](UIPopup& popup, const std::function<void()>&) {
                                         popup.onHide.AddListener([] { throw std::runtime_error("onHide failed"); });
                                         popup.Toggle(false);
                                     }},
                      StuckPauseCase{"destroyed while visible",
                                     [](UIPopup& popup, const std::function<void()>&) {
                                         Platform::Engine::GameObject::DestroyImmediate(popup.GetGameObject());
                                     }},
                      StuckPauseCase{"destroyed at the end of the frame while visible",
                                     [](UIPopup& popup, const std::function<void()>& nextFrame) {
                                         // Destroy waits for the end of the frame, so the case has
                                         // to run one before the popup is gone; DestroyImmediate
                                         // above needs none.
                                         Platform::Engine::GameObject::Destroy(popup.GetGameObject());
                                         nextFrame();
                                     }}));

TEST_F(PopupTest, AnExceptionInsideAToggleIsLoggedAndTheChangeIsStillAnnounced) {
    Platform::Testing::ScopedRecordingLogHandler recorder;
    UIPopup& popup = MakePopup();
    popup.Toggle(true);
    Settle();
    TakeLog();
    // Makes the hide fail partway: the popup has already become hidden when the missing config is
    // found, so the change still has to be announced and the pause released.
    popup.animationConfig = nullptr;
    popup.Toggle(false);
    EXPECT_EQ(recorder.ExceptionMessages(), (std::vector<std::string>{"UIPopup: the animation config is not set"}));
    EXPECT_FALSE(popup.IsVisible()) << "what changed before the failure stays changed";
    EXPECT_EQ(TakeLog(), Hidden);
    EXPECT_FALSE(ViewObject(popup).IsActiveSelf());
    EXPECT_FALSE(manager->IsInputPaused());

    // Showing without a view fails before anything changed: nothing to announce.
    recorder.Clear();
    // The config is still null too, yet the view is the one reported: it is checked first, before
    // the popup changes.
    popup.viewTransform.Reset();
    popup.Toggle(true);
    EXPECT_EQ(recorder.ExceptionMessages(), (std::vector<std::string>{"UIPopup: the view transform is not set"}));
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PopupTest, TwoPausingPopupsAndOneThatDoesNot) {
    UIPopup& first = MakePopup("first");
    UIPopup& second = MakePopup("second");
    // These flags replace the defaults, so this popup hides on start but never pauses input.
    UIPopup& plain = MakePopup("plain", UIElementOptionsFlags::HideOnStart);
    EXPECT_FALSE(plain.ShouldPauseInput());
    struct Step {
        UIPopup& popup;
        bool visible;
        bool paused;
    };
    // Input stays paused while at least one pausing popup is visible. Hiding first changes nothing
    // because second still holds the pause; hiding second releases it, and showing plain
    // afterwards does not bring it back.
    const Step steps[] = {{first, true, true},  {second, true, true},   {plain, true, true}, {first, false, true},
                          {plain, false, true}, {second, false, false}, {plain, true, false}};
    for (const Step& step : steps) {
        step.popup.Toggle(step.visible);
        EXPECT_EQ(manager->IsInputPaused(), step.paused) << Name(&step.popup) << (step.visible ? "shown" : "hidden");
    }
    EXPECT_FALSE(plain.ShouldPauseInput()) << "shown, but without the pause flag";
}

// An instant toggle ends on the last step that has a target; with none the scale stays.
struct FinalScaleCase {
    const char* what;
    // An empty optional stands for an entry without a step.
    std::vector<std::optional<TweenAnimationVector3Step>> close;
    float scale;
    bool logged;
};
void PrintTo(const FinalScaleCase& c, std::ostream* out) { *out << c.what; }

class PopupInstantScale : public PopupTest, public ::testing::WithParamInterface<FinalScaleCase> {};

TEST_P(PopupInstantScale, TakesTheLastPresentStep) {
    Platform::Testing::ScopedRecordingLogHandler recorder;
    UIPopup& popup = MakePopup();
    // Shown at once to stand at scale 1.0, the value that remains when the close sequence offers
    // no target.
    popup.Toggle(true, Flags::DontAnimate);
    // The sequence is replaced after the popup was made, so the toggle has to read it when it
    // runs. With 0.3 followed by an empty entry, the hide passes over the empty one and lands on
    // 0.3.
    animation->PopupCloseAnimationSequence = GetParam().close;
    popup.Toggle(false, Flags::DontAnimate);
    EXPECT_NEAR(Scale(popup), GetParam().scale, 1e-6f) << GetParam().what;
    // The error is expected only where no entry has a step, which covers the empty list as well as
    // a list of empty entries.
    EXPECT_EQ(recorder.Contains(Platform::Log::LogType::Error, "the close animation has no step"), GetParam().logged);
    EXPECT_FALSE(popup.IsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PopupInstantScale,
    ::testing::Values(FinalScaleCase{"the last step", {ScaleStep(0.3f, 0.1f), ScaleStep(0.6f, 0.1f)}, 0.6f, false},
                      FinalScaleCase{"an empty last entry", {ScaleStep(0.3f, 0.1f), std::nullopt}, 0.3f, false},
                      FinalScaleCase{"only empty entries", {std::nullopt}, 1.0f, true},
                      FinalScaleCase{"no steps", {}, 1.0f, true}));

// On the server (a program in batch mode) nobody sees a popup: every toggle, animated or
// not, lands at once on its last step, with the same messages and no animation's.
class ServerPopup : public PopupTest {
protected:
    ServerPopup() : PopupTest(BatchMode()) {}
    // Static because it runs while the base's constructor argument is being evaluated, when no
    // member function may yet be called on the object.
    static Game::UI::Testing::ProgramOptions BatchMode() {
        Game::UI::Testing::ProgramOptions options;
        options.BatchMode = true;
        return options;
    }
};

TEST_F(ServerPopup, EveryToggleIsAppliedAtOnce) {
    UIPopup& popup = MakePopup();
    TakeLog();
    popup.Toggle(true);
    EXPECT_EQ(TakeLog(), Shown);
    EXPECT_FALSE(popup.IsAnimating());
    EXPECT_NEAR(Scale(popup), 1.0f, 1e-6f);
    ExpectColor(Background(popup).GetColor(), OpenColor, "shown");
    popup.Toggle(false);
    EXPECT_FALSE(popup.IsAnimating());
    EXPECT_NEAR(Scale(popup), 0.5f, 1e-6f);
    ExpectColor(Background(popup).GetColor(), HiddenColor, "hidden");
    // Gives a late animation message from either toggle time to appear. The log was last emptied
    // after the show, so the list below covers the hide and everything since.
    Settle();
    EXPECT_EQ(TakeLog(), (Messages{"Pauser hidden", "Visibility hidden"})) << "no animation began or finished";
}

TEST_F(PopupTest, HideOnStartHidesAtWakeWithoutMessagesBeforeConstruction) {
    // The last argument leaves the popup unconstructed, so what follows comes from waking alone:
    // the scale is already at the close's final 0.5 and nothing was published.
    UIPopup& popup = MakePopup("", UIPopup::DefaultFlags, false);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(ViewObject(popup).IsActiveSelf());
    EXPECT_NEAR(Scale(popup), 0.5f, 1e-6f);
    ExpectColor(Background(popup).GetColor(), HiddenColor, "hidden colour at once");
    EXPECT_FALSE(Background(popup).GetRaycastTarget());
    EXPECT_TRUE(TakeLog().empty());

    // Without HideOnStart the two states part: the popup counts as hidden while its view stays
    // active.
    UIPopup& kept = MakePopup("kept", UIElementOptionsFlags::PauseInputWhenVisible);
    EXPECT_FALSE(kept.IsVisible());
    EXPECT_TRUE(ViewObject(kept).IsActiveSelf()) << "without HideOnStart the content stays as it is";
}

TEST_F(PopupTest, OpeningPutsThePopupInFrontAndTheBackgroundCatchesRaysOnlyWhileVisible) {
    UIPopup& first = MakePopup("first");
    // Created later, this one sits after first among the canvas's children, so first has to move
    // to become the last sibling, which is drawn on top.
    MakePopup("second");
    first.Toggle(true);
    EXPECT_EQ(first.MainTransform()->GetSiblingIndex(), program.canvasRect->GetTransform().ChildCount() - 1);
    EXPECT_TRUE(Background(first).GetRaycastTarget());
    first.Toggle(false);
    EXPECT_FALSE(Background(first).GetRaycastTarget());
}

TEST_F(PopupTest, AnimationUpdateHandlersFollowTheWindowAnimation) {
    UIPopup& popup = MakePopup();
    int updates = 0;
    int removedUpdates = 0;
    IAnimatableUIElement& element = popup;
    element.AddOnAnimationUpdate([&updates, &popup](IAnimatableUIElement& source) {
        EXPECT_EQ(&source, &popup);
        ++updates;
    });
    const AnimationUpdateHandlerId removed =
        element.AddOnAnimationUpdate([&removedUpdates](IAnimatableUIElement&) { ++removedUpdates; });
    element.RemoveOnAnimationUpdate(removed);
    // Removing the same id a second time must do nothing.
    element.RemoveOnAnimationUpdate(removed);
    popup.Toggle(true);
    Settle();
    // 0.2 / 0.05 gives 4 updates. If the summed frame times end just under 0.2 s, a fifth frame is
    // needed.
    EXPECT_GE(updates, 4) << "0.2 s of animation in frames of 0.05 s, one update each";
    EXPECT_LE(updates, 5) << "(the frames' sum may fall short of 0.2 s by a rounding)";
    const int settled = updates;
    Settle();
    EXPECT_EQ(updates, settled) << "no updates once the animation is over";
    EXPECT_EQ(removedUpdates, 0);
}

TEST_F(PopupTest, AnimationUpdateHandlersMayComeAndGoFromAnotherThreadWhileTheyAreRaised) {
    UIPopup& popup = MakePopup();
    std::atomic<bool> done{false};
    std::thread other([&popup, &done] {
        for (int round = 0; round < 500; ++round) {
            // Each round adds and removes a handler while the main thread may be raising them, so
            // the handler list has to withstand both at once.
            const AnimationUpdateHandlerId id = popup.AddOnAnimationUpdate([](IAnimatableUIElement&) {});
            popup.RemoveOnAnimationUpdate(id);
        }
        done = true;
    });
    int updates = 0;
    popup.AddOnAnimationUpdate([&updates](IAnimatableUIElement&) { ++updates; });
    while (!done) {
        // Flips the popup on each pass. A frame is shorter than either animation, so the Step
        // after each toggle finds one running.
        popup.Toggle(!popup.IsVisible());
        program.engine.Step(Frame);
    }
    // Must come before popup goes out of use, since the thread still calls into it, and destroying
    // an unjoined std::thread ends the process. An ASSERT between the start and here could return
    // early and skip it.
    other.join();
    EXPECT_GT(updates, 0);
}

TEST_F(PopupTest, APopupComponentDestroyedMidAnimationIsNeverCalledBackByIt) {
    // Constructed or not: its animations' hooks would call into the freed component.
    for (const bool construct : {true, false}) {
        UIPopup& popup = MakePopup("", UIPopup::DefaultFlags, construct);
        // Taken before the component is destroyed. Only the component goes, so its GameObject can
        // still be asked for it at the end.
        Platform::Engine::GameObject& root = popup.GetGameObject();
        popup.Toggle(true);
        program.engine.Step(Frame);
        Platform::Engine::GameObject::DestroyComponentImmediate(popup);
        // Runs past the time the animation would have needed, so a hook still attached would fire
        // here.
        Settle();
        EXPECT_FALSE(manager->IsInputPaused());
        EXPECT_EQ(root.GetComponent<UIPopup>(), nullptr);
    }
}

}  // namespace
}  // namespace Game::UI::Testing
