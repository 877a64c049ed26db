/*
 * Drives a scrollable world object and a raycaster through a stepped engine and checks where the
 * target ends up, what is reported and what is hit. The fixture builds a scene with a target and
 * the object under test, and its drag helper calls the pointer handlers in order: press, begin,
 * one move a frame, end. Wheel moves are checked straight after the call, while reports and
 * coasting are checked after stepping frames. The raycaster test shares none of this and builds
 * its own engine and scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/UIInputModule.h"
#include "game/input/World/SceneObjectRaycaster.h"
#include "game/input/World/Scrollable3DObject.h"

namespace Game::Input {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::PointerEventData;

// The coasting test works out decay and distance with this value, so it has to equal the time that
// a plain engine.Step() advances.
constexpr float Dt = static_cast<float>(Platform::Testing::SteppedEngine::DefaultFrameSeconds);

// A scrollable object whose target starts at (1, 2, 3), with the default settings, and
// every position it reported.
class Scrollable : public ::testing::Test {
protected:
    Scrollable() {
        engine.Get().Scenes().RegisterScene("Scenes/Scroll.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Scroll.scene");
        target = &scene->CreateGameObject("Target").GetTransform();
        target->SetPosition(Start);
        scrollable = scene->CreateGameObject("Scrollable").AddComponent<Scrollable3DObject>();
        scrollable->target = target;
        scrollable->onValueChanged.AddListener([this](Vector3 position) { reported.push_back(position); });
        // One frame runs with the target already set, and whatever it reported is dropped, so each
        // test starts from an empty list.
        engine.Step();
        reported.clear();
    }

    static PointerEventData Pointer(Vector2 position,
                                    PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        PointerEventData data;
        data.position = position;
        data.button = button;
        return data;
    }
    // Needs at least one point, since the first is the press and the last is the release. Each
    // move gets a frame of its own, so the object can measure a speed from it. No frame follows
    // the release: the next Step in a test is the first one after the drag, which the coasting
    // test relies on.
    void Drag(std::vector<Vector2> path, PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        PointerEventData press = Pointer(path.front(), button);
        scrollable->OnInitializePotentialDrag(press);
        scrollable->OnBeginDrag(press);
        for (std::size_t i = 1; i < path.size(); ++i) {
            PointerEventData move = Pointer(path[i], button);
            scrollable->OnDrag(move);
            engine.Step();
        }
        PointerEventData release = Pointer(path.back(), button);
        scrollable->OnEndDrag(release);
    }

    // Three different non-zero values, so that a mixed-up axis or a jump to the origin shows as a
    // wrong position.
    static constexpr Vector3 Start{1, 2, 3};
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    Platform::Engine::Transform* target = nullptr;
    Scrollable3DObject* scrollable = nullptr;
    std::vector<Vector3> reported;
};

// Compares with a tolerance because sums such as 3 + 0.02 are rounded in float. The text tells
// apart the several checks that one test makes.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// One wheel turn with its settings. The expected move is an offset from Start, and the name
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct ScrollCase {
    const char* name;
    bool horizontal, vertical, scrollableZ;
    float sensitivity;
    Vector2 delta;
    Vector3 expectedMove;
};

// Each case runs on a newly built fixture, so settings and target position don't carry over from
// one case to the next.
class ScrollWheel : public Scrollable, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollWheel, TheWheelMovesTheAxesTheObjectMayMoveAlong) {
    const ScrollCase& c = GetParam();
    scrollable->horizontal = c.horizontal;
    scrollable->vertical = c.vertical;
    scrollable->scrollable = c.scrollableZ;
    scrollable->scrollSensitivity = c.sensitivity;
    // The pointer position stays at zero; the expected moves depend on the scroll delta and the
    // settings alone.
    PointerEventData data = Pointer({});
    data.scrollDelta = c.delta;
    scrollable->OnScroll(data);
    ExpectNear(target->GetPosition(), Start + c.expectedMove, c.name);
}

// An expected move is delta times sensitivity times 0.01. With one free axis the larger component
// counts, whichever it is: (1, 3) at sensitivity 2 moves y by 3 * 2 * 0.01 = 0.06. With the
// scrollable flag on, y of the delta moves z and the x and y axes stay put, even when both are
// free.
INSTANTIATE_TEST_SUITE_P(
    Wheel, ScrollWheel,
    ::testing::Values(ScrollCase{"OnlyHorizontalTakesTheStrongerX", true, false, false, 1, {3, 1}, {0.03f, 0, 0}},
                      ScrollCase{"OnlyHorizontalTakesTheStrongerY", true, false, false, 1, {1, 3}, {0.03f, 0, 0}},
                      ScrollCase{"OnlyVerticalTakesTheStrongerX", false, true, false, 1, {3, 1}, {0, 0.03f, 0}},
                      ScrollCase{"OnlyVerticalTakesTheStrongerY", false, true, false, 2, {1, 3}, {0, 0.06f, 0}},
                      ScrollCase{"BothAxesTakeBoth", true, true, false, 1, {3, 1}, {0.03f, 0.01f, 0}},
                      ScrollCase{"ScrollableMovesZByY", true, true, true, 2, {3, 1}, {0, 0, 0.02f}},
                      ScrollCase{"ScrollableAloneMovesZ", false, false, true, 1, {0, -4}, {0, 0, -0.04f}}),
    [](const ::testing::TestParamInfo<ScrollCase>& param) { return std::string(param.param.name); });

TEST_F(Scrollable, ADragFollowsThePointerInXAndMovesAgainstItInY) {
    // Without this the target would coast on after the release and the exact positions below would
    // not hold.
    scrollable->inertia = false;
    Drag({{100, 100}, {100, 150}, {100, 200}});
    ExpectNear(target->GetPosition(), Start + Vector3{0, -100 * 0.01f, 0}, "up by 100 pixels: down by 1");
    // The second drag adds to the first, so y is still 1 below the start. The pointer begins at
    // (100, 100) again, which shows that a drag counts from its own press and not from the last
    // release.
    Drag({{100, 100}, {150, 100}});
    ExpectNear(target->GetPosition(), Start + Vector3{0.5f, -1, 0}, "right by 50 pixels: right by 0.5");

    const Vector3 before = target->GetPosition();
    // With the left button this path would move the target by 2 units on both axes.
    Drag({{100, 100}, {300, 300}}, PointerEventData::InputButton::Right);
    ExpectNear(target->GetPosition(), before, "the right button drags nothing");
    scrollable->horizontal = false;
    Drag({{100, 100}, {300, 100}});
    ExpectNear(target->GetPosition(), before, "a locked axis keeps its value");
}

TEST_F(Scrollable, OnlyAFrameThatMovedTheTargetReportsItsPosition) {
    engine.Steps(3);
    EXPECT_TRUE(reported.empty()) << "no change, no report";
    PointerEventData data = Pointer({});
    data.scrollDelta = {0, 10};
    scrollable->OnScroll(data);
    // Three frames but one report: the frames after the first find the position unchanged. With
    // the default settings the wheel moves z, here by 10 * 0.01 = 0.1.
    engine.Steps(3);
    ASSERT_EQ(reported.size(), 1u);
    ExpectNear(reported[0], Start + Vector3{0, 0, 0.1f}, "the new position");

    data.scrollDelta = {0, 1e-7f};
    scrollable->OnScroll(data);
    engine.Step();
    EXPECT_EQ(reported.size(), 1u) << "a move below the threshold is no move";
}

TEST_F(Scrollable, AfterADragTheTargetCoastsWithADecayingVelocityUntilItStops) {
    // 40 pixels a frame to the right: 0.4 units a frame, 20 units a second.
    Drag({{0, 0}, {40, 0}, {80, 0}, {120, 0}, {160, 0}, {200, 0}});
    // Read before any frame has passed since the release, so it is the speed that the next frame
    // decays.
    const Vector2 velocity = scrollable->Velocity();
    ASSERT_GT(velocity.x, 1.0f) << "the drag left a speed";
    EXPECT_EQ(velocity.y, 0.0f);

    const float x = target->GetPosition().x;
    engine.Step();
    // The rate is the share of the speed left after one second, so a frame of Dt seconds keeps
    // rate to the power Dt. The position check below uses the decayed speed, which fixes the
    // order: decay first, then move.
    const float decayed = velocity.x * std::pow(scrollable->decelerationRate, Dt);
    EXPECT_NEAR(scrollable->Velocity().x, decayed, 1e-4f);
    EXPECT_NEAR(target->GetPosition().x, x + decayed * Dt, 1e-4f);

    // The comparison is with exactly zero, so the speed has to end at zero and not just become
    // small. The limit of 2000 frames keeps the test from running forever.
    ASSERT_TRUE(engine.StepUntil([this] { return scrollable->Velocity().x == 0.0f; }, 2000)) << "it comes to rest";
    const Vector3 rest = target->GetPosition();
    reported.clear();
    engine.Steps(5);
    ExpectNear(target->GetPosition(), rest, "at rest it stays");
    EXPECT_TRUE(reported.empty());
}

TEST_F(Scrollable, APressOrADisableStopsTheCoastingAndNoInertiaNeverCoasts) {
    struct Case {
        const char* name;
        bool inertia;
        bool press;
        bool disable;
    };
    // The cases share one fixture and the target moves on from case to case, so each compares with
    // the place where it stopped and not with Start.
    for (const Case& c : {Case{"press", true, true, false}, Case{"disable", true, false, true},
                          Case{"no inertia", false, false, false}}) {
        scrollable->inertia = c.inertia;
        Drag({{0, 0}, {40, 0}, {80, 0}, {120, 0}});
        if (c.press) {
            PointerEventData press = Pointer({0, 0});
            scrollable->OnInitializePotentialDrag(press);
        }
        if (c.disable) scrollable->SetEnabled(false);
        engine.Step();
        EXPECT_EQ(scrollable->Velocity().x, 0.0f) << c.name;
        const Vector3 stopped = target->GetPosition();
        engine.Steps(3);
        ExpectNear(target->GetPosition(), stopped, c.name);
        // Undoes the disable case, so that a case placed after it starts with an enabled object.
        scrollable->SetEnabled(true);
    }
}

// The raycaster reports its one target wherever the pointer is, while there is an event
// system with an input module and a target.
TEST(SceneObjectRaycaster, ReportsItsTargetUnderEveryPointerPosition) {
    Platform::Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("Scenes/Ray.scene", [](Platform::Engine::Scene&) {});
    Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Ray.scene");
    Platform::Engine::GameObject& events = scene.CreateGameObject("EventSystem");
    events.AddComponent<Platform::Ui::EventSystem>();
    Platform::Engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
    auto* camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    auto* raycaster = cameraObject.AddComponent<SceneObjectRaycaster>();
    raycaster->distance = 7.5f;
    raycaster->raycastEventCamera = camera;
    Platform::Engine::GameObject& target = scene.CreateGameObject("Target");
    engine.Step();

    PointerEventData data;
    data.position = {123, 45};
    std::vector<Platform::Ui::RaycastResult> results;
    // The target is set before the first cast, so the input module is the one thing lacking when
    // no hit is expected.
    raycaster->targetSceneObject = &target;
    raycaster->Raycast(data, results);
    EXPECT_TRUE(results.empty()) << "no input module, no hit";

    events.AddComponent<Platform::Ui::UIInputModule>();
    engine.Step();
    raycaster->targetSceneObject = nullptr;
    raycaster->Raycast(data, results);
    EXPECT_TRUE(results.empty()) << "no target, no hit";

    raycaster->targetSceneObject = &target;
    // The second position has a negative x, off the screen, and still has to give the same hit.
    // The list is emptied each time so that the count is for one cast.
    for (Vector2 position : {Vector2{123, 45}, Vector2{-5, 9000}}) {
        data.position = position;
        results.clear();
        raycaster->Raycast(data, results);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].GetGameObject(), &target);
        EXPECT_EQ(results[0].module.Get(), raycaster);
        // The distance is the raycaster's own setting and not measured from the camera to the
        // target.
        EXPECT_EQ(results[0].distance, 7.5f);
        EXPECT_EQ(results[0].screenPosition, position);
        EXPECT_EQ(results[0].displayIndex, 0);
        EXPECT_EQ(results[0].depth, 0);
    }
    ASSERT_NE(raycaster->GetEventCamera(), nullptr);
    raycaster->raycastEventCamera = nullptr;
    EXPECT_EQ(raycaster->GetEventCamera(), nullptr);
}

}  // namespace
}  // namespace Game::Input
