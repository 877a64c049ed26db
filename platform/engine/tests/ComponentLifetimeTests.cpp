/*
 * Checks what happens to components and their coroutines when they are destroyed at awkward
 * moments, and which frame callbacks a class receives. Small component classes start a wait in
 * Start and store its task and wake count in a WaitRecord owned by the fixture, so the result can
 * be read after the component is gone. The tests step the engine once to begin the wait, destroy
 * something or not, then step past the wait's end and look at the record. Others destroy a
 * component from within its own first callbacks, or compare the trace of a frame with the expected
 * order.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/FrameCallbacks.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Recorder.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;
using Testing::Trace;

// Long enough that a wait begun in the first step is still pending when the test destroys its
// component.
constexpr int WaitFrames = 5;

// What a Waiter saw, kept outside it so that it survives the component.
struct WaitRecord {
    // Ends as cancelled or completed; together with the wake count it tells a wait that was ended
    // from one that ran through.
    Async::Task<void> wait;
    int wakes = 0;
    bool cancelledAtDisable = false;
    bool cancelledAtDestroy = false;
};

// Starts a frame wait in Start with its own destroy token; after the wait the
// coroutine writes into the component, a use after free had the component gone.
class Waiter : public Component {
public:
    explicit Waiter(WaitRecord& record) : _record(record) {}
    // Counted in the component as well as in the record: writing here is the access that must not
    // happen once the component is destroyed.
    int wakes = 0;

protected:
    void Start() override { _record.wait = WaitThenCount(this, &_record, GetDestroyCancellationToken()); }
    // The token is read inside the callbacks because the moment matters: disabling comes before
    // the cancellation, destroying after it.
    void OnDisable() override { _record.cancelledAtDisable = GetDestroyCancellationToken().IsCancellationRequested(); }
    void OnDestroy() override { _record.cancelledAtDestroy = GetDestroyCancellationToken().IsCancellationRequested(); }

private:
    // Static, with everything it needs passed as parameters, so these live in the coroutine's own
    // frame. The token is the one the component handed out in Start.
    static Async::Task<void> WaitThenCount(Waiter* self, WaitRecord* record, Async::CancellationToken token) {
        // A cancelled wait leaves the coroutine at this point, so neither counter below changes
        // and the task ends as cancelled.
        co_await Async::DelayFrame(WaitFrames, Async::PlayerLoopTiming::Update, std::move(token));
        ++self->wakes;
        ++record->wakes;
    }

    WaitRecord& _record;
};

class Lifetime : public ::testing::Test {
protected:
    // The looping tests call this once for each case, so the same path is registered and loaded
    // again and again.
    Scene& Load() {
        Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
        return Scenes().LoadScene("Scenes/Main.scene");
    }
    SceneManager& Scenes() { return _engine.Get().Scenes(); }

    WaitRecord _record;  // before the engine, whose teardown still destroys the waiter
    Trace _trace;
    SteppedEngine _engine;
};

TEST_F(Lifetime, AWaitBegunInStartWithTheDestroyTokenEndsCancelledWhenTheComponentGoesAnyWay) {
    struct Case {
        const char* name;
        std::function<void(Scene&, GameObject& parent, Waiter&)> destroy;
    };
    // The ways differ in timing as well as in target: Destroy and DestroyComponent are asked for
    // now and carried out later, while DestroyImmediate acts within the call. Destroying the
    // parent also has to reach the waiter through its child object.
    const Case cases[] = {
        {"its scene unloads", [this](Scene& scene, GameObject&, Waiter&) { Scenes().UnloadSceneAsync(scene); }},
        {"its object is destroyed",
         [](Scene&, GameObject&, Waiter& waiter) { GameObject::Destroy(waiter.GetGameObject()); }},
        {"it is destroyed alone", [](Scene&, GameObject&, Waiter& waiter) { GameObject::DestroyComponent(waiter); }},
        {"its parent is destroyed at once",
         [](Scene&, GameObject& parent, Waiter&) { GameObject::DestroyImmediate(parent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, so flags and counts from the case before cannot satisfy
        // the checks.
        _record = WaitRecord{};
        Scene& scene = Load();
        GameObject& parent = scene.CreateGameObject("parent");
        Waiter& waiter = *scene.CreateGameObject("waiter", &parent.GetTransform()).AddComponent<Waiter>(_record);
        _engine.Step();  // Start: the wait begins
        ASSERT_TRUE(_record.wait.IsValid());

        c.destroy(scene, parent, waiter);
        // Eight steps, three more than the wait lasts, so a wait that was not cancelled would have
        // woken by then. The margin also covers destruction that happens only at a frame's end.
        _engine.Steps(WaitFrames + 3);

        ASSERT_TRUE(_record.wait.IsCompleted());
        EXPECT_TRUE(_record.wait.IsCanceled());
        EXPECT_EQ(_record.wakes, 0) << "the wait never resumed into the freed component";
        EXPECT_FALSE(_record.cancelledAtDisable) << "OnDisable still sees a live token";
        EXPECT_TRUE(_record.cancelledAtDestroy) << "OnDestroy sees it cancelled";
        // Scenes still loaded are removed before the next case loads the same path; the steps
        // afterwards give the unloading time to finish.
        if (scene.IsLoaded()) Scenes().UnloadSceneAsync(scene);
        _engine.Steps(3);
    }
}

TEST_F(Lifetime, AWaitOfALiveComponentResumesAndALateTokenRequestIsAlreadyCancelled) {
    Scene& scene = Load();
    Waiter& waiter = *scene.CreateGameObject("waiter").AddComponent<Waiter>(_record);
    // One step runs Start, five let the wait pass, and one is to spare.
    _engine.Steps(WaitFrames + 2);
    ASSERT_TRUE(_record.wait.IsCompleted());
    EXPECT_FALSE(_record.wait.IsCanceled());
    EXPECT_EQ(waiter.wakes, 1);

    // First asked for during OnDestroy: the destruction already began.
    struct Latecomer : Component {
        bool* cancelled = nullptr;
        void OnDestroy() override { *cancelled = GetDestroyCancellationToken().IsCancellationRequested(); }
    };
    bool lateCancelled = false;
    GameObject& object = scene.CreateGameObject("late");
    // The pointer has to be set before the destruction, as OnDestroy writes through it.
    object.AddComponent<Latecomer>()->cancelled = &lateCancelled;
    GameObject::DestroyImmediate(object);
    EXPECT_TRUE(lateCancelled);
}

TEST_F(Lifetime, TheTokenIsCancelledWhenAHalfBuiltSceneDropsItsObjectsWithoutCallbacks) {
    struct Plain : Component {};
    // Kept outside the scene builder, so it can still be asked after the component it came from is
    // gone.
    Async::CancellationToken token;
    // The builder throws after the object is made, so the scene is given up half built. LoadScene
    // passes the exception on, and the token must be cancelled although the component's callbacks
    // had no part in it.
    Scenes().RegisterScene("Scenes/Broken.scene", [&token](Scene& scene) {
        token = scene.CreateGameObject("never woke").AddComponent<Plain>()->GetDestroyCancellationToken();
        throw std::runtime_error("the build fails");
    });
    EXPECT_THROW(Scenes().LoadScene("Scenes/Broken.scene"), std::runtime_error);
    EXPECT_TRUE(token.IsCancellationRequested());
}

// Starts its own coroutine in Start and gives its wait no token: when the wait ends the
// coroutine writes into the component, a use after free had it resumed after the
// component was destroyed.
class Unguarded : public Component {
public:
    using MakeWait = std::function<Async::FrameWaitAwaiter()>;
    // The two ways a coroutine can show which component it belongs to: as a member function
    // through its implicit object, or as a static function through a first parameter pointing to
    // the component.
    enum class Bound { AsMember, AsFirstParameter };

    Unguarded(WaitRecord& record, MakeWait makeWait, Bound bound)
        : _record(record), _makeWait(std::move(makeWait)), _bound(bound) {}
    int wakes = 0;

protected:
    // Neither coroutine receives a token here, so a cancelled end can only come from the binding
    // to the component.
    void Start() override {
        if (_bound == Bound::AsMember) {
            _record.wait = WaitThenCount();
        } else {
            _record.wait = WaitThenCountThrough(this);
        }
    }

private:
    Async::Task<void> WaitThenCount() {
        // The wait is made inside the running coroutine, not when the test's table is built, so
        // its frames or seconds count from Start.
        Async::FrameWaitAwaiter wait = _makeWait();
        co_await wait;
        ++wakes;
        ++_record.wakes;
    }
    // Does the same as the member coroutine but has no implicit object; only its first parameter
    // leads to the component.
    static Async::Task<void> WaitThenCountThrough(Unguarded* self) {
        Async::FrameWaitAwaiter wait = self->_makeWait();
        co_await wait;
        ++self->wakes;
        ++self->_record.wakes;
    }

    WaitRecord& _record;
    MakeWait _makeWait;
    Bound _bound;
};

// The component's own coroutine is bound to it without being given its token: each kind
// of frame wait resumes as usual while the component lives and ends cancelled, without
// resuming into it, once it is destroyed.
TEST_F(Lifetime, TheOwnFrameWaitsOfAComponentGivenNoTokenEndCancelledWhenItIsDestroyed) {
    // Each kind lasts about five frames. The two with a condition count their own calls: WaitUntil
    // gets true on the fifth call, WaitWhile gets false on the fifth. The counter is created anew
    // each time makeWait is called, so the runs that share a table entry do not share a count, and
    // it is held by a shared pointer so that copies of the condition do.
    const struct {
        const char* name;
        Unguarded::MakeWait makeWait;
    } waits[] = {
        {"DelayFrame", [] { return Async::DelayFrame(WaitFrames); }},
        {"Delay", [] { return Async::Delay(WaitFrames * SteppedEngine::DefaultFrameSeconds); }},
        {"WaitUntil",
         [] { return Async::WaitUntil([frames = std::make_shared<int>(0)] { return ++*frames >= WaitFrames; }); }},
        {"WaitWhile",
         [] { return Async::WaitWhile([frames = std::make_shared<int>(0)] { return ++*frames < WaitFrames; }); }},
    };
    const struct {
        const char* name;
        Unguarded::Bound bound;
    } bindings[] = {{"member coroutine", Unguarded::Bound::AsMember},
                    {"the component as first parameter", Unguarded::Bound::AsFirstParameter}};
    for (const auto& wait : waits) {
        for (const auto& binding : bindings) {
            // The living run is the control: it shows that the same wait does resume within the
            // same number of steps, so zero wakes in the destroyed run are due to the destruction.
            for (const bool destroyed : {false, true}) {
                SCOPED_TRACE(std::string(wait.name) + ", " + binding.name + (destroyed ? ", destroyed" : ", alive"));
                _record = WaitRecord{};
                Scene& scene = Load();
                GameObject& object = scene.CreateGameObject("unguarded");
                object.AddComponent<Unguarded>(_record, wait.makeWait, binding.bound);
                _engine.Step();  // Start: the wait begins
                ASSERT_TRUE(_record.wait.IsValid());
                // Makes sure that the destruction meets a wait still pending; a finished one would
                // prove nothing.
                ASSERT_FALSE(_record.wait.IsCompleted());

                if (destroyed) GameObject::Destroy(object);
                _engine.Steps(WaitFrames + 3);

                ASSERT_TRUE(_record.wait.IsCompleted());
                EXPECT_EQ(_record.wait.IsCanceled(), destroyed);
                EXPECT_EQ(_record.wakes, destroyed ? 0 : 1);
                Scenes().UnloadSceneAsync(scene);
                _engine.Steps(3);
            }
        }
    }
}

// Goes to the pool and back in its own coroutine; only its parameters are touched on
// the worker, the component once it is back on the main thread.
class PoolRoundTrip : public Component {
public:
    PoolRoundTrip(WaitRecord& record, std::shared_ptr<std::atomic<bool>> letGo)
        : _record(record), _letGo(std::move(letGo)) {}

protected:
    // The flag is passed by value, so the coroutine shares ownership of it and need not read the
    // member on the worker, where the component may already be destroyed.
    void Start() override { _record.wait = RoundTrip(_letGo); }

private:
    Async::Task<void> RoundTrip(std::shared_ptr<std::atomic<bool>> letGo) {
        // What follows runs on a pool thread and spins until the test sets the flag, which holds
        // the coroutine there for as long as the test needs.
        co_await Async::SwitchToThreadPool();
        while (!*letGo) std::this_thread::yield();
        // If the component was destroyed meanwhile, the coroutine ends here as cancelled, and the
        // line below, which reads a member, is not reached.
        co_await Async::SwitchToMainThread();
        ++_record.wakes;
    }

    WaitRecord& _record;
    std::shared_ptr<std::atomic<bool>> _letGo;
};

TEST_F(Lifetime, AComponentsOwnSwitchBackToTheMainThreadEndsCancelledWhenItWasDestroyedMeanwhile) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed while on the pool" : "alive");
        _record = WaitRecord{};
        // Shared by the test, the component and the coroutine, so it lasts until the worker has
        // seen it change.
        auto letGo = std::make_shared<std::atomic<bool>>(false);
        Scene& scene = Load();
        GameObject& object = scene.CreateGameObject("round trip");
        object.AddComponent<PoolRoundTrip>(_record, letGo);
        _engine.Step();  // Start: off to the pool
        ASSERT_TRUE(_record.wait.IsValid());

        // Must happen before the flag is set; otherwise the coroutine could be back on the main
        // thread before its component is gone.
        if (destroyed) GameObject::DestroyImmediate(object);
        *letGo = true;
        // Pumps until the task is done and not for a fixed number of steps, since the moment the
        // worker returns is not tied to frames.
        ASSERT_TRUE(_engine.PumpUntil([this] { return _record.wait.IsCompleted(); }));

        EXPECT_EQ(_record.wait.IsCanceled(), destroyed);
        EXPECT_EQ(_record.wakes, destroyed ? 0 : 1);
        Scenes().UnloadSceneAsync(scene);
        _engine.Steps(3);
    }
}

// Awake or OnEnable destroying what AddComponent just made.
enum class Harm { None, ObjectNow, ComponentNow, ObjectAtFrameEnd, ObjectNowInOnEnable };

class SelfDestroyer : public Component {
public:
    explicit SelfDestroyer(Harm harm) : _harm(harm) {}

protected:
    // Runs inside AddComponent, before the caller has its pointer. In each case the destroying
    // call is the last thing done, so no member is touched after it.
    void Awake() override {
        switch (_harm) {
            case Harm::ObjectNow:
                GameObject::DestroyImmediate(GetGameObject());
                break;
            case Harm::ComponentNow:
                GameObject::DestroyComponentImmediate(*this);
                break;
            case Harm::ObjectAtFrameEnd:
                GameObject::Destroy(GetGameObject());
                break;
            default:
                break;
        }
    }
    void OnEnable() override {
        // Reached only if Awake left the component alive, so this covers the second moment at
        // which AddComponent can lose what it made.
        if (_harm == Harm::ObjectNowInOnEnable) GameObject::DestroyImmediate(GetGameObject());
    }

private:
    Harm _harm;
};

TEST_F(Lifetime, AddComponentIsNullWhenTheFirstCallbacksDestroyedTheComponentAndValidOtherwise) {
    struct Case {
        const char* name;
        Harm harm;
        bool isNull;
        // Counted after one full step, so destruction put off to the frame's end is included: that
        // case returns a valid pointer and still ends with 0 roots.
        int rootsAfterTheFrame;
    };
    const Case cases[] = {
        {"nothing destroyed", Harm::None, false, 1},
        {"Awake destroys its object at once", Harm::ObjectNow, true, 0},
        {"Awake destroys itself at once", Harm::ComponentNow, true, 1},
        {"Awake destroys its object at the frame end", Harm::ObjectAtFrameEnd, false, 0},
        {"OnEnable destroys its object at once", Harm::ObjectNowInOnEnable, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene& scene = Load();
        GameObject& object = scene.CreateGameObject("object");
        // The result must be checked before use, since it is null when the component did not
        // survive its first callbacks.
        SelfDestroyer* added = object.AddComponent<SelfDestroyer>(c.harm);
        EXPECT_EQ(added == nullptr, c.isNull);
        if (added) {
            EXPECT_EQ(added->GetGameObject().GetComponent<SelfDestroyer>(), added) << "a valid, attached component";
        }
        // Here only the component was destroyed, so the object may still be asked. After an
        // immediate destruction of the object the reference must not be used.
        if (c.harm == Harm::ComponentNow) {
            EXPECT_EQ(object.GetComponent<SelfDestroyer>(), nullptr);
        }
        _engine.Step();
        EXPECT_EQ(scene.RootCount(), c.rootsAfterTheFrame);
        Scenes().UnloadSceneAsync(scene);
        _engine.Steps(3);
    }
}

// Frame callbacks declared every way a class can: each one must still be called.
class Traced : public Component {
public:
    Traced(Trace& trace, std::string tag) : _trace(trace), _tag(std::move(tag)) {}

protected:
    // Adds entries such as "public:Update", so a trace shows both who was called and for what.
    void Write(const char* callback) { _trace.push_back(_tag + ":" + callback); }

private:
    Trace& _trace;
    std::string _tag;
};

// The control: it must be given no callbacks at all, although it derives from the same base as the
// others.
class NoFrameCallbacks : public Traced {
public:
    using Traced::Traced;
};

class PublicUpdate : public Traced {
public:
    using Traced::Traced;
    void Update() override { Write("Update"); }
};

class ProtectedUpdate : public Traced {
public:
    using Traced::Traced;

protected:
    void Update() override { Write("Update"); }
};

class PrivateUpdateInAFinalClass final : public Traced {
public:
    using Traced::Traced;

private:
    void Update() override { Write("Update"); }
};

// Declares nothing itself; the callback comes from its base class and has to be found there.
class InheritedUpdate : public ProtectedUpdate {
public:
    using ProtectedUpdate::ProtectedUpdate;
};

class FixedAndLate : public Traced {
public:
    using Traced::Traced;

protected:
    void FixedUpdate() override { Write("FixedUpdate"); }
    void LateUpdate() override { Write("LateUpdate"); }
};

// Evaluated while compiling, so a class whose callbacks are missed stops the build. Public,
// protected, private and inherited overrides must all give the same answer, as access does not
// change whether a virtual function is overridden.
static_assert(FrameCallbacks::Of<NoFrameCallbacks>() == FrameCallbacks::None);
static_assert(FrameCallbacks::Of<PublicUpdate>() == FrameCallbacks::Update);
static_assert(FrameCallbacks::Of<ProtectedUpdate>() == FrameCallbacks::Update);
static_assert(FrameCallbacks::Of<PrivateUpdateInAFinalClass>() == FrameCallbacks::Update);
static_assert(FrameCallbacks::Of<InheritedUpdate>() == FrameCallbacks::Update);
static_assert(FrameCallbacks::Of<FixedAndLate>() == (FrameCallbacks::FixedUpdate | FrameCallbacks::LateUpdate));
static_assert(FrameCallbacks::Of<Testing::Recorder>() == FrameCallbacks::All);

TEST_F(Lifetime, OnlyTheCallbacksAClassHasAreCalledInTheOrderTheComponentsWereAddedWhileEnabled) {
    Scene& scene = Load();
    GameObject& first = scene.CreateGameObject("first");
    GameObject& second = scene.CreateGameObject("second");
    // The components are added to the two objects in turn, so the expected order can only come
    // from the order of adding and not from going through one object after the other.
    first.AddComponent<PublicUpdate>(_trace, "public");
    second.AddComponent<FixedAndLate>(_trace, "fixed+late");
    first.AddComponent<NoFrameCallbacks>(_trace, "none");
    ProtectedUpdate& toggled = *second.AddComponent<ProtectedUpdate>(_trace, "protected");
    first.AddComponent<PrivateUpdateInAFinalClass>(_trace, "private");
    second.AddComponent<InheritedUpdate>(_trace, "inherited");
    // Callbacks run in passes: FixedUpdate for all, then Update for all, then LateUpdate. The
    // fixed+late component is therefore both first and last, and the one without callbacks does
    // not appear.
    const Trace everyFrame{"fixed+late:FixedUpdate", "public:Update",    "protected:Update",
                           "private:Update",         "inherited:Update", "fixed+late:LateUpdate"};

    _engine.Step();  // Start
    // The first step also runs Start, so the trace is emptied and a plain frame is recorded.
    _trace.clear();
    _engine.Step();
    EXPECT_EQ(_trace, everyFrame);

    toggled.SetEnabled(false);
    _trace.clear();
    _engine.Step();
    EXPECT_EQ(_trace, (Trace{"fixed+late:FixedUpdate", "public:Update", "private:Update", "inherited:Update",
                             "fixed+late:LateUpdate"}));

    toggled.SetEnabled(true);
    // Switching the object off and on disables and enables three of the components together. Each
    // must return to its old place; if they were put at the end, "private" would come before
    // "protected".
    second.SetActive(false);
    second.SetActive(true);
    _trace.clear();
    _engine.Step();
    EXPECT_EQ(_trace, everyFrame) << "back in its place after re-enabling";
}

}  // namespace
}  // namespace Platform::Engine
