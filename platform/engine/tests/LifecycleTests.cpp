/*
 * Checks when component callbacks run, from waking to destruction, and how exceptions and deferred
 * destroys fit into a frame. Recorder components append their name and the callback to the
 * fixture's shared trace; the tests drive the engine by hand with Step() and compare the trace
 * with the full expected sequence. Where a test clears the trace, the next comparison covers just
 * the calls made since.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Recorder.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::ScopedRecordingLogHandler;
using Platform::Testing::SteppedEngine;
using Testing::Recorder;
using Testing::Trace;

class ComponentLifecycle : public ::testing::Test {
protected:
    // Registers and loads the scene on every call, so a test calls it once and keeps the
    // reference.
    Scene& MainScene() {
        Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
        return Scenes().LoadScene("Scenes/Main.scene");
    }
    SceneManager& Scenes() { return _engine.Get().Scenes(); }
    // Far shorter than the fixed step of 1000 set below, so no FixedUpdate falls due in the few
    // frames a test runs.
    void Step() { _engine.Step(0.01); }

    static EngineOptions WithoutFixedSteps() {
        EngineOptions options;
        options.FixedDeltaTime = 1000.0;  // FixedUpdate is the frame loop's business, not these tests'
        return options;
    }

    Trace _trace;  // before the engine: its teardown still writes OnDisable/OnDestroy here
    SteppedEngine _engine{WithoutFixedSteps()};
};

TEST_F(ComponentLifecycle, ActivatingAParentWakesTheSubtreeInHierarchyOrderAndStartWaitsForTheNextUpdate) {
    Scene& scene = MainScene();
    GameObject& parent = scene.CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    parent.AddComponent<Recorder>(_trace, "p");
    child.AddComponent<Recorder>(_trace, "c");
    // Added after c on purpose of order: components were added as p, c, p2, but the hierarchy
    // reads p, p2, c. The traces below thus show which of the two orders each callback follows.
    parent.AddComponent<Recorder>(_trace, "p2");
    EXPECT_TRUE(_trace.empty()) << "nothing wakes on an inactive object";
    EXPECT_FALSE(child.IsActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(_trace, (Trace{"p:Awake", "p:OnEnable", "p2:Awake", "p2:OnEnable", "c:Awake", "c:OnEnable"}));

    _trace.clear();
    Step();
    EXPECT_EQ(_trace, (Trace{"p:Start", "p2:Start", "c:Start", "p:Update", "c:Update", "p2:Update", "p:LateUpdate",
                             "c:LateUpdate", "p2:LateUpdate"}))
        << "Start in enable order; the frame callbacks in the order the components were added";

    _trace.clear();
    parent.SetActive(false);
    // A frame on the inactive subtree must add nothing to the trace. As everything is already
    // disabled, the destroy that follows adds OnDestroy calls without a second round of OnDisable.
    Step();
    GameObject::DestroyImmediate(parent);
    EXPECT_EQ(_trace,
              (Trace{"p:OnDisable", "p2:OnDisable", "c:OnDisable", "p:OnDestroy", "p2:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(ComponentLifecycle, AddComponentOnAnActiveObjectWakesAtOnceAndAComponentAddedInAFrameStartsInTheNext) {
    Scene& scene = MainScene();
    GameObject& object = scene.CreateGameObject("object");
    // With false as the last argument the recorder leaves Update and LateUpdate out of the trace,
    // which keeps the sequences below short.
    Recorder& first = *object.AddComponent<Recorder>(_trace, "a", false);
    EXPECT_EQ(_trace, (Trace{"a:Awake", "a:OnEnable"}));
    EXPECT_EQ(&first.GetGameObject(), &object);
    EXPECT_EQ(object.GetComponent<Recorder>(), &first);

    // A component that adds another during its Update.
    struct Spawner : Component {
        // Filled in after AddComponent has returned, which is early enough because it is first
        // read in Update.
        Trace* trace = nullptr;
        bool done = false;
        void Update() override {
            // Without this guard each further frame would add one more recorder, and the second
            // step would record another waking.
            if (done) return;
            done = true;
            GetGameObject().AddComponent<Recorder>(*trace, "late", false);
        }
    };
    object.AddComponent<Spawner>()->trace = &_trace;
    _trace.clear();
    Step();
    // late wakes inside the Update that adds it, when this frame's Start calls have already run,
    // so its own Start is left to the next step.
    EXPECT_EQ(_trace, (Trace{"a:Start", "late:Awake", "late:OnEnable"}));
    _trace.clear();
    Step();
    EXPECT_EQ(_trace, (Trace{"late:Start"}));
}

TEST_F(ComponentLifecycle, ADisabledComponentAwakesButIsEnabledStartedAndUpdatedOnlyOnceEnabled) {
    Scene& scene = MainScene();
    GameObject& object = scene.CreateGameObject("object");
    object.SetActive(false);
    Recorder& recorder = *object.AddComponent<Recorder>(_trace, "r");
    recorder.SetEnabled(false);
    object.SetActive(true);
    // Awake follows from the object becoming active, OnEnable needs the component enabled as well,
    // so just the first is recorded here.
    EXPECT_EQ(_trace, (Trace{"r:Awake"}));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
    Step();
    EXPECT_EQ(_trace, (Trace{"r:Awake"}));

    recorder.SetEnabled(true);
    EXPECT_TRUE(recorder.IsActiveAndEnabled());
    // Switching off and on before any frame records its pair of calls at once, yet Start still
    // comes a single time, in the next step.
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    Step();
    EXPECT_EQ(_trace,
              (Trace{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(ComponentLifecycle, AnExceptionInACallbackIsLoggedWithItsComponentAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("update failed"); }
    };
    ScopedRecordingLogHandler log;
    Scene& scene = MainScene();
    scene.CreateGameObject("broken").AddComponent<Faulty>();
    scene.CreateGameObject("fine").AddComponent<Recorder>(_trace, "fine", false);
    Step();
    Step();
    // Two steps give two entries: a component that throws stays enabled and is called again in the
    // next frame.
    ASSERT_EQ(log.Count(Log::LogType::Exception), 2u);
    EXPECT_EQ(log.Entries()[0].Message, "update failed");
    EXPECT_EQ(log.Entries()[0].ContextName, "broken");
    EXPECT_EQ(_trace, (Trace{"fine:Awake", "fine:OnEnable", "fine:Start"}));
}

TEST_F(ComponentLifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Scene& scene = MainScene();
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    parent.AddComponent<Recorder>(_trace, "p");
    child.AddComponent<Recorder>(_trace, "c", false);
    // Never woken: destroyed without OnDestroy.
    GameObject& asleep = scene.CreateGameObject("asleep", &child.GetTransform());
    asleep.SetActive(false);
    asleep.AddComponent<Recorder>(_trace, "asleep");
    Step();

    _trace.clear();
    GameObject::Destroy(parent);
    GameObject::Destroy(parent);  // once is enough
    EXPECT_TRUE(parent.IsPendingDestroy());
    // Still a root while the destroy is pending; the next step runs a full Update and LateUpdate
    // on it before it goes.
    EXPECT_EQ(scene.RootCount(), 1);
    Step();
    // The whole subtree is disabled before the first OnDestroy, parent ahead of child in both
    // rounds. The updates of c are missing because its recorder does not note them.
    EXPECT_EQ(_trace, (Trace{"p:Update", "p:LateUpdate", "p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(ComponentLifecycle, DestroyComponentRemovesOnlyThatComponentAtTheFrameEndAndTheTransformStays) {
    ScopedRecordingLogHandler log;
    Scene& scene = MainScene();
    GameObject& object = scene.CreateGameObject("object");
    Recorder& recorder = *object.AddComponent<Recorder>(_trace, "r", false);
    // Drops the Awake and OnEnable from adding the component, so the comparison below starts at
    // the destroy request.
    _trace.clear();
    GameObject::DestroyComponent(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), &recorder);
    Step();
    EXPECT_EQ(_trace, (Trace{"r:Start", "r:OnDisable", "r:OnDestroy"})) << "the frame runs before the frame end";
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // The one left is the Transform, which is counted as a component of its object.
    EXPECT_EQ(object.Components().size(), 1u);

    // Refused with an error logged during the call itself, so the count can be checked without
    // stepping a frame.
    GameObject::DestroyComponent(object.GetTransform());
    EXPECT_EQ(log.Count(Log::LogType::Error), 1u);
    EXPECT_EQ(object.Components().size(), 1u);
}

}  // namespace
}  // namespace Platform::Engine
