#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsRaycaster.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Physics {
namespace {

using Button = Ui::PointerEventData::InputButton;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const char* ButtonName(Button button) {
    return button == Button::Left ? "Left" : button == Button::Right ? "Right" : "Middle";
}

// Writes each pointer event its object hears into a shared log: "enter A", "click A Left".
class PointerRecorder final : public Engine::Component,
                              public Ui::IPointerEnterHandler,
                              public Ui::IPointerExitHandler,
                              public Ui::IPointerClickHandler,
                              public Ui::IBeginDragHandler,
                              public Ui::IDragHandler,
                              public Ui::IEndDragHandler,
                              public Ui::IDropHandler {
public:
    std::vector<std::string>* log = nullptr;

    void OnPointerEnter(Ui::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(Ui::PointerEventData&) override { Write("exit"); }
    void OnPointerClick(Ui::PointerEventData& data) override {
        Write("click", std::string(" ") + ButtonName(data.button));
    }
    void OnBeginDrag(Ui::PointerEventData&) override { Write("begin drag"); }
    void OnDrag(Ui::PointerEventData&) override {
        // One line however many moves a drag takes.
        if (log->empty() || log->back() != "drag " + GetName()) log->push_back("drag " + GetName());
    }
    void OnEndDrag(Ui::PointerEventData&) override { Write("end drag"); }
    void OnDrop(Ui::PointerEventData&) override { Write("drop"); }

private:
    void Write(const std::string& what, const std::string& detail = {}) {
        log->push_back(what + " " + GetName() + detail);
    }
};

// An 800 x 600 screen; a world camera at the origin looking along +z (60 degrees high:
// 52 pixels a unit at distance 10) with the raycaster; block A at the screen's centre,
// 10 ahead; block B to its right; block C right behind A; an event system.
class PhysicsRaycasterTest : public Testing::PhysicsFixture {
public:
    static constexpr Engine::Vector2 OverA{400.0f, 300.0f};
    static constexpr Engine::Vector2 OverB{556.0f, 300.0f};
    static constexpr Engine::Vector2 OverNothing{100.0f, 300.0f};

    PhysicsRaycasterTest() {
        Engine::Screen::SetResolution(800, 600);
        Ui::UIRuntime::Current().SetScreenSize({800.0f, 600.0f});
        Engine::GameObject& eye = Make("Camera");
        eye.SetTag(Engine::Camera::MainCameraTag);
        camera = eye.AddComponent<Engine::Camera>();
        raycaster = eye.AddComponent<PhysicsRaycaster>();
        a = &Block("A", {0.0f, 0.0f, 10.0f});
        b = &Block("B", {3.0f, 0.0f, 10.0f});
        Block("C", {0.0f, 0.0f, 12.0f});
        Engine::GameObject& events = Make("EventSystem");
        events.AddComponent<Ui::EventSystem>();
        module = events.AddComponent<Ui::UIInputModule>();
        NextFrame();
    }

    BoxCollider& Block(const std::string& name, Engine::Vector3 position) {
        Engine::GameObject& object = Make(name, position);
        object.AddComponent<PointerRecorder>()->log = &log;
        return *object.AddComponent<BoxCollider>();
    }

    void MoveTo(Engine::Vector2 point) {
        module->PointerMoved(0, point);
        NextFrame();
    }
    void Click(Button button) {
        module->PointerPressed(0, button);
        module->PointerReleased(0, button);
        NextFrame();
    }

    Engine::Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
    Ui::UIInputModule* module = nullptr;
    BoxCollider* a = nullptr;
    BoxCollider* b = nullptr;
    std::vector<std::string> log;
};

struct Gesture {
    const char* name;
    std::function<void(PhysicsRaycasterTest&)> perform;
    std::vector<std::string> heard;
};

void PrintTo(const Gesture& gesture, std::ostream* out) { *out << gesture.name; }

class PhysicsRaycasterGestures : public PhysicsRaycasterTest, public ::testing::WithParamInterface<Gesture> {};

const Gesture Gestures[] = {
    {"OverAndAway",
     [](PhysicsRaycasterTest& t) {
         t.MoveTo(PhysicsRaycasterTest::OverA);
         t.MoveTo(PhysicsRaycasterTest::OverNothing);
     },
     {"enter A", "exit A"}},
    {"FromOneBlockToAnother",
     [](PhysicsRaycasterTest& t) {
         t.MoveTo(PhysicsRaycasterTest::OverA);
         t.MoveTo(PhysicsRaycasterTest::OverB);
     },
     {"enter A", "exit A", "enter B"}},
    {"LeftClick",
     [](PhysicsRaycasterTest& t) {
         t.MoveTo(PhysicsRaycasterTest::OverA);
         t.Click(Button::Left);
     },
     {"enter A", "click A Left"}},
    {"RightClick",
     [](PhysicsRaycasterTest& t) {
         t.MoveTo(PhysicsRaycasterTest::OverB);
         t.Click(Button::Right);
     },
     {"enter B", "click B Right"}},
    {"ClickOnEmptyWorld",
     [](PhysicsRaycasterTest& t) {
         t.MoveTo(PhysicsRaycasterTest::OverNothing);
         t.Click(Button::Left);
     },
     {}},
    {"DragFromOneBlockOntoAnother",
     [](PhysicsRaycasterTest& t) {
         t.MoveTo(PhysicsRaycasterTest::OverA);
         t.module->PointerPressed(0, Button::Left);
         t.MoveTo({420.0f, 300.0f});
         t.MoveTo(PhysicsRaycasterTest::OverB);
         t.module->PointerReleased(0, Button::Left);
         t.MoveTo(PhysicsRaycasterTest::OverB);
     },
     {"enter A", "begin drag A", "drag A", "exit A", "enter B", "drag A", "drop B", "end drag A"}},
};

// The nearest block under the pointer hears the pointer's events as a UI element would;
// a block behind another (C behind A) hears nothing.
TEST_P(PhysicsRaycasterGestures, ReachTheNearestBlockUnderThePointer) {
    GetParam().perform(*this);
    EXPECT_THAT(log, ElementsAreArray(GetParam().heard));
}

INSTANTIATE_TEST_SUITE_P(EachGesture, PhysicsRaycasterGestures, ::testing::ValuesIn(Gestures),
                         [](const auto& each) { return std::string(each.param.name); });

// With an empty-world target, a click on no block reaches it, and it hears its exit when
// the pointer reaches a block.
TEST_F(PhysicsRaycasterTest, AClickOnEmptyWorldReachesTheEmptyWorldTarget) {
    Engine::GameObject& background = Make("World");
    background.AddComponent<PointerRecorder>()->log = &log;
    raycaster->SetEmptyWorldTarget(&background);
    MoveTo(OverNothing);
    Click(Button::Left);
    MoveTo(OverA);
    EXPECT_THAT(log, ElementsAre("enter World", "click World Left", "exit World", "enter A"));
}

// A block whose collider is disabled (hidden, locked) hears its exit at the next frame;
// a layer the camera does not draw, or the event mask leaves out, is not hit.
TEST_F(PhysicsRaycasterTest, ATargetDisabledOrOnALayerLeftOutIsLeft) {
    MoveTo(OverA);
    a->SetEnabled(false);
    NextFrame();
    EXPECT_THAT(log, ElementsAre("enter A", "exit A", "enter C"));

    log.clear();
    MoveTo(OverB);
    b->GetGameObject().SetLayer(4);
    camera->SetCullingMask(~(1 << 4));
    NextFrame();
    camera->SetCullingMask(Engine::Camera::EverythingMask);
    raycaster->SetEventMask(~(1 << 4));
    NextFrame();
    EXPECT_THAT(log, ElementsAre("exit C", "enter B", "exit B"));
}

// UI drawn over the world wins: an overlay canvas's image over block A takes the click.
TEST_F(PhysicsRaycasterTest, UiOverTheWorldTakesThePointer) {
    Ui::RectTransform& canvasRect = Ui::UIObjects::Create(Scene(), "Canvas");
    canvasRect.GetGameObject().AddComponent<Ui::Canvas>();
    canvasRect.GetGameObject().AddComponent<Ui::GraphicRaycaster>();
    Ui::RectTransform& rect = Ui::UIObjects::Create("Button", canvasRect);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({100.0f, 100.0f});
    rect.SetAnchoredPosition(OverA);
    rect.GetGameObject().AddComponent<Ui::Image>();
    rect.GetGameObject().AddComponent<PointerRecorder>()->log = &log;
    NextFrame();
    MoveTo(OverA);
    Click(Button::Left);
    MoveTo(OverB);
    EXPECT_THAT(log, ElementsAre("enter Button", "click Button Left", "exit Button", "enter B"));
}

}  // namespace
}  // namespace Platform::Physics
