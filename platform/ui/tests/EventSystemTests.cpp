/*
 * Drives the input module with scripted pointer calls and compares the UI events that handlers
 * receive, in order, with an expected list. Handlers append to a trace owned by the fixture. A
 * test queues its input, steps one frame and then reads the trace, clearing it between phases so
 * that each comparison covers one step. The later tests destroy or rearrange objects under a
 * pointer, to check that no stale target remains and that a still pointer hears the change.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasGroup.h"

#include "Platform/Ui/EventSystemHandlers.h"
#include "UiFixture.h"

namespace Platform::Ui::Testing {
namespace {

using Engine::Vector2;
using Trace = std::vector<std::string>;

// Writes "<name>:<event>" for every UI event it receives.
class EventRecorder : public UIBehaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IDropHandler,
                      public IScrollHandler,
                      public ISelectHandler,
                      public IDeselectHandler,
                      public ISubmitHandler {
public:
    // Passing false for drags silences the drag events in the trace; the component still
    // implements the drag interfaces and still receives the events.
    EventRecorder(Trace& trace, std::string name, bool drags = true)
        : _trace(trace), _name(std::move(name)), _drags(drags) {}
    void OnPointerEnter(PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(PointerEventData&) override { Write("Exit"); }
    void OnPointerDown(PointerEventData&) override { Write("Down"); }
    void OnPointerUp(PointerEventData&) override { Write("Up"); }
    // The click count is part of the text, so a double click reads as Click2.
    void OnPointerClick(PointerEventData& data) override { Write("Click" + std::to_string(data.clickCount)); }
    void OnInitializePotentialDrag(PointerEventData&) override { Write("PotentialDrag"); }
    void OnBeginDrag(PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(PointerEventData& data) override {
        Write("Drag(" + std::to_string(static_cast<int>(data.position.x)) + ")");
    }
    void OnEndDrag(PointerEventData&) override { Write("EndDrag"); }
    void OnDrop(PointerEventData&) override { Write("Drop"); }
    void OnScroll(PointerEventData& data) override {
        Write("Scroll(" + std::to_string(static_cast<int>(data.scrollDelta.y)) + ")");
    }
    void OnSelect(BaseEventData&) override { Write("Select"); }
    void OnDeselect(BaseEventData&) override { Write("Deselect"); }
    void OnSubmit(BaseEventData&) override { Write("Submit"); }

private:
    void Write(const std::string& event) {
        // Matches any event text containing "Drag", which covers PotentialDrag, BeginDrag,
        // Drag(...) and EndDrag. Drop does not contain it and is written either way.
        if (_drags || event.find("Drag") == std::string::npos) _trace.push_back(_name + ":" + event);
    }
    Trace& _trace;
    std::string _name;
    bool _drags;
};

// Sends drag events only when it is asked for them.
class Clicks : public UIBehaviour, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Implements press, release and click but no enter or drag interface, so a drag that starts on
    // this object goes to a handler further up.
    explicit Clicks(Trace& trace) : _trace(trace) {}
    void OnPointerClick(PointerEventData&) override { _trace.push_back("Button:Click"); }
    void OnPointerDown(PointerEventData&) override { _trace.push_back("Button:Down"); }
    void OnPointerUp(PointerEventData&) override { _trace.push_back("Button:Up"); }

private:
    Trace& _trace;
};

// A panel over (0, 0) to (400, 400) with an item over (100, 100) to (200, 200). So (150, 150) hits
// the item, (300, 300) hits just the panel, and (500, 500) misses both.
class Events : public UiTest {
public:
    Events() : input(MakeEventSystem()) {
        Canvas& canvas = MakeCanvas("Canvas");
        panel = &MakeImage("Panel", canvas.GetCanvasRect(), {0, 0}, {400, 400});
        item = &MakeImage("Item", panel->GetRectTransform()[0], {100, 100}, {100, 100});
    }
    // Pointer calls made since the last frame show their effect in the trace after this step.
    void Frame() { engine.Step(); }

    UIInputModule& input;
    // Plain pointers into the scene: once a test destroys one of these objects, its pointer must
    // not be used again.
    Image* panel = nullptr;
    Image* item = nullptr;
    Trace trace;
};

TEST_F(Events, AClickIsEnterDownUpClickAndBubblesToTheNearestHandler) {
    panel->GetGameObject().AddComponent<EventRecorder>(trace, "Panel");
    input.PointerMoved(1, {150, 150});
    input.PointerPressed(1);
    input.PointerReleased(1);
    Frame();
    EXPECT_EQ(trace, (Trace{"Panel:Enter", "Panel:Down", "Panel:PotentialDrag", "Panel:Up", "Panel:Click1"}))
        << "the item has no handler: events bubble up to the panel, enter reaches every object under the pointer";
    trace.clear();
    // The pointer has not left since the first click, so this round brings no second Enter, and
    // the click count goes up to 2.
    input.PointerPressed(1);
    input.PointerReleased(1);
    input.PointerMoved(1, {500, 500});
    Frame();
    EXPECT_EQ(trace, (Trace{"Panel:Down", "Panel:PotentialDrag", "Panel:Up", "Panel:Click2", "Panel:Exit"}))
        << "a second click within the time is a double click";
}

TEST_F(Events, AReleaseAwayFromThePressedObjectIsNoClick) {
    item->GetGameObject().AddComponent<Clicks>(trace);
    input.PointerMoved(1, {150, 150});
    input.PointerPressed(1);
    // (300, 300) is still on the panel but off the item. The release goes to the object that was
    // pressed, yet the click is withheld because the pointer is no longer over it.
    input.PointerMoved(1, {300, 300});
    input.PointerReleased(1);
    Frame();
    EXPECT_EQ(trace, (Trace{"Button:Down", "Button:Up"}));
}

TEST_F(Events, ADragBeginsPastTheThresholdEndsThePressAndDropsWhereItIsReleased) {
    // The button takes the press, which is why the panel hears no Down, but it has no drag
    // handler, so the panel becomes the drag target.
    item->GetGameObject().AddComponent<Clicks>(trace);
    panel->GetGameObject().AddComponent<EventRecorder>(trace, "Panel");
    input.PointerMoved(1, {150, 150});
    input.PointerPressed(1);
    input.PointerMoved(1, {155, 150});  // below the 10-pixel threshold
    // 20 pixels from the press at x = 150, so the drag begins here: the panel gets BeginDrag, the
    // button gets its Up early, and only then comes the first Drag.
    input.PointerMoved(1, {170, 150});
    input.PointerMoved(1, {250, 150});
    // At (250, 150) the pointer is over the panel alone, so the panel is both drop target and
    // dragged object. Drop is sent before EndDrag.
    input.PointerReleased(1);
    Frame();
    EXPECT_EQ(trace, (Trace{"Panel:Enter", "Button:Down", "Panel:PotentialDrag", "Panel:BeginDrag", "Button:Up",
                            "Panel:Drag(170)", "Panel:Drag(250)", "Panel:Drop", "Panel:EndDrag"}))
        << "the button inside the draggable panel loses its press, so it is not clicked";
}

TEST_F(Events, TheLastRaycastOfAPointerNeverPointsAtADestroyedObject) {
    // Pointer 7 stays here for the whole test, so later changes in its result come from the tree
    // and not from movement.
    input.PointerMoved(7, {150, 150});
    Frame();
    EXPECT_EQ(input.GetLastRaycastResult(7).GetGameObject(), &item->GetGameObject());
    EXPECT_TRUE(EventSystem::GetCurrent()->IsPointerOverGameObject(7));
    EXPECT_FALSE(input.GetLastRaycastResult(8).IsValid()) << "an unknown pointer has no result";

    Engine::GameObject::DestroyImmediate(item->GetGameObject());
    EXPECT_EQ(input.GetLastRaycastResult(7).GetGameObject(), nullptr) << "destroyed between frames: reads null at once";
    Frame();
    EXPECT_EQ(input.GetLastRaycastResult(7).GetGameObject(), &panel->GetGameObject()) << "the next frame casts again";

    // The panel was the last thing under the pointer, so the cast in the next frame finds nothing
    // at all.
    Engine::GameObject::Destroy(panel->GetGameObject());
    Frame();
    EXPECT_EQ(input.GetLastRaycastResult(7).GetGameObject(), nullptr);
    EXPECT_FALSE(EventSystem::GetCurrent()->IsPointerOverGameObject(7));
}

// Destroys its own object when it is pressed.
class DestroyOnDown : public UIBehaviour, public IPointerDownHandler {
public:
    // Destroys the object at once, while its own event is still being delivered.
    void OnPointerDown(PointerEventData&) override { Engine::GameObject::DestroyImmediate(GetGameObject()); }
};

TEST_F(Events, AHandlerThatDestroysThePressedObjectLeavesNothingDangling) {
    item->GetGameObject().AddComponent<DestroyOnDown>();
    // Drag events are muted, which leaves Enter, Down, Up and Click as what could wrongly reach
    // the panel once the item is gone.
    panel->GetGameObject().AddComponent<EventRecorder>(trace, "Panel", false);
    input.PointerMoved(1, {150, 150});
    input.PointerPressed(1);
    input.PointerMoved(1, {160, 160});
    input.PointerReleased(1);
    Frame();
    const PointerEventData* data = input.GetPointerEventData(1);
    // Stops the test here if the pointer is unknown, since the next lines read through this
    // pointer.
    ASSERT_NE(data, nullptr);
    // The reference to the pressed object reads null after its destruction, while the entered
    // object has moved on to the panel that lay beneath.
    EXPECT_EQ(data->pointerPress.Get(), nullptr);
    EXPECT_EQ(data->pointerEnter.Get(), &panel->GetGameObject());
    EXPECT_EQ(trace, (Trace{"Panel:Enter"})) << "the press went to the item, which is gone";
}

TEST_F(Events, PressingSelectsAndPressingElsewhereDeselectsSubmitGoesToTheSelection) {
    auto* recorder = item->GetGameObject().AddComponent<EventRecorder>(trace, "Item", false);
    (void)recorder;
    EventSystem& eventSystem = *EventSystem::GetCurrent();
    eventSystem.SetSelectedGameObject(&item->GetGameObject());
    // Submit carries no position; it goes to whatever is selected at that moment, so it has to
    // come before the press that clears the selection.
    input.Submit();
    // A point on the panel but off the item. The item therefore records no pointer events, and
    // pressing there leaves nothing selected.
    input.PointerMoved(1, {350, 350});
    input.PointerPressed(1);
    input.PointerReleased(1);
    Frame();
    EXPECT_EQ(trace, (Trace{"Item:Select", "Item:Submit", "Item:Deselect"}));
    EXPECT_EQ(eventSystem.GetCurrentSelectedGameObject(), nullptr);
}

TEST_F(Events, ScrollGoesToTheNearestScrollHandlerAndRemovedPointersExit) {
    panel->GetGameObject().AddComponent<EventRecorder>(trace, "Panel", false);
    input.PointerMoved(2, {150, 150});
    // The item under the pointer has no scroll handler, so the event climbs to the panel with its
    // delta unchanged.
    input.PointerScrolled(2, {0, -3});
    input.PointerRemoved(2);
    Frame();
    EXPECT_EQ(trace, (Trace{"Panel:Enter", "Panel:Scroll(-3)", "Panel:Exit"}));
    // Removing a pointer sends the Exit still owed and then forgets its data.
    EXPECT_EQ(input.GetPointerEventData(2), nullptr);
}

// A still pointer over a tree that changes under it hears the change at the next frame,
// as a moving one would; over a still tree it hears nothing more.
class StillPointer;
// One change to the tree and the events it should cause. The functions take the fixture, which is
// why StillPointer is declared ahead of its definition.
struct StillPointerCase {
    std::string name;
    // Runs before the pointer comes to rest over the item at (150, 150).
    std::function<void(StillPointer&)> prepare;
    std::function<void(StillPointer&)> change;
    Trace heard;
};

class StillPointer : public Events, public ::testing::WithParamInterface<StillPointerCase> {
public:
    // A window over the whole panel, beside it under the canvas.
    Image& Popup(bool active) {
        // Made after the panel under the same parent, so it lies on top and covers the whole
        // panel, including the resting point. An inactive one stays out of the way until it is
        // shown.
        Image& popup = MakeImage("Popup", *panel->GetRectTransform()->GetParentRect(), {0, 0}, {400, 400});
        popup.GetGameObject().AddComponent<EventRecorder>(trace, "Popup", false);
        popup.GetGameObject().SetActive(active);
        return popup;
    }
    // An image over the item, later among its siblings.
    Image& Cover() {
        // Has the item's exact rectangle, so sibling order alone decides which of the two the
        // pointer hits.
        Image& image = MakeImage("Cover", *panel->GetRectTransform(), {100, 100}, {100, 100});
        image.GetGameObject().AddComponent<EventRecorder>(trace, "Cover", false);
        return image;
    }
    // Carries the object made in prepare over to change.
    Image* other = nullptr;
};

// Cases with a null prepare start with the pointer on the item. The panel has no recorder here, so
// a pointer that falls through to it shows up as Item:Exit alone. When one object replaces
// another, Exit comes before Enter.
std::vector<StillPointerCase> StillPointerCases() {
    return {
        {"Nothing", nullptr, [](StillPointer&) {}, {}},
        {"APopupMadeOverIt", nullptr, [](StillPointer& fixture) { fixture.Popup(true); }, {"Item:Exit", "Popup:Enter"}},
        {"AHiddenPopupShownOverIt",
         [](StillPointer& fixture) { fixture.other = &fixture.Popup(false); },
         [](StillPointer& fixture) { fixture.other->GetGameObject().SetActive(true); },
         {"Item:Exit", "Popup:Enter"}},
        {"ItMovedAway",
         nullptr,
         [](StillPointer& fixture) {
             // Shifts the item from x 100..200 to 400..500, out from under the pointer at 150.
             Engine::Transform& transform = fixture.item->GetTransform();
             transform.SetLocalPosition(transform.GetLocalPosition() + Engine::Vector3{300, 0, 0});
         },
         {"Item:Exit"}},
        {"ItScaledDown",
         nullptr,
         [](StillPointer& fixture) {
             // Shrinks the item to 10 x 10 about its pivot, which leaves the resting point outside
             // it.
             fixture.item->GetTransform().SetLocalScale({0.1f, 0.1f, 1.0f});
         },
         {"Item:Exit"}},
        {"NoLongerARaycastTarget",
         nullptr,
         [](StillPointer& fixture) { fixture.item->SetRaycastTarget(false); },
         {"Item:Exit"}},
        {"AGroupAboveStopsRays",
         nullptr,
         [](StillPointer& fixture) {
             // The group sits on the parent, so this checks that the item is cut off from rays by
             // something above it.
             fixture.panel->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {"Item:Exit"}},
        {"ACoverSentBehindIt",
         [](StillPointer& fixture) { fixture.other = &fixture.Cover(); },
         [](StillPointer& fixture) { fixture.other->GetTransform().SetAsFirstSibling(); },
         {"Cover:Exit", "Item:Enter"}},
        // A window that closes gets no exit: it is inactive.
        {"APopupOverItClosed",
         [](StillPointer& fixture) { fixture.other = &fixture.Popup(true); },
         [](StillPointer& fixture) { fixture.other->GetGameObject().SetActive(false); },
         {"Item:Enter"}},
    };
}

// GoogleTest appends this to the test's name and accepts letters, digits and underscores there, so
// the case names contain no spaces.
std::string CaseName(const ::testing::TestParamInfo<StillPointerCase>& param) { return param.param.name; }
// GoogleTest finds this overload by argument type and prints the name in failures in place of the
// raw bytes.
void PrintTo(const StillPointerCase& each, std::ostream* out) { *out << each.name; }

TEST_P(StillPointer, HearsWhatChangesUnderIt) {
    const StillPointerCase& each = GetParam();
    item->GetGameObject().AddComponent<EventRecorder>(trace, "Item", false);
    // Runs after the item has its recorder and before the pointer arrives; an empty function must
    // not be called, hence the check.
    if (each.prepare) each.prepare(*this);
    input.PointerMoved(1, {150, 150});
    Frame();
    // A second frame with no input lets the pointer come to rest before the trace is cleared, so
    // its arrival is not mistaken for the change.
    Frame();
    trace.clear();
    each.change(*this);
    // No pointer call is made between the change and this frame, so the module has to find the new
    // target by itself.
    Frame();
    EXPECT_EQ(trace, each.heard);
    trace.clear();
    // One more frame shows that the change is reported once and not again each frame.
    Frame();
    EXPECT_EQ(trace, Trace{}) << "nothing changed since";
}

INSTANTIATE_TEST_SUITE_P(Events, StillPointer, ::testing::ValuesIn(StillPointerCases()), CaseName);

}  // namespace
}  // namespace Platform::Ui::Testing
