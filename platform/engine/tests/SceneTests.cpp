/*
 * Checks how scenes are loaded, announced, awaited and unloaded, and how failures on the way are
 * reported. The fixture registers build functions by path; a load runs the matching one, and
 * Recorder components write into one shared trace. Tests then step the engine by hand and compare
 * the whole trace, so an extra, missing or misplaced callback fails. In these tests an
 * asynchronous load ends in the third step and an unload in the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "Platform/Async/Async.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Recorder.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::ScopedRecordingLogHandler;
using Platform::Testing::SteppedEngine;
using Testing::Recorder;
using Testing::Trace;

// Writes the progress of the watched operations as its Update sees them.
class ProgressWatcher : public Component {
public:
    std::vector<std::shared_ptr<AsyncOperation>> Watched;
    // One series per watched operation, with one value for each Update.
    std::vector<std::vector<float>> Seen;

protected:
    void Update() override {
        // Growing keeps the values already seen and adds empty series for new operations.
        Seen.resize(Watched.size());
        for (std::size_t i = 0; i < Watched.size(); ++i) Seen[i].push_back(Watched[i]->GetProgress());
    }
};

// Runs the test's code in its object's OnDisable and OnDestroy.
class Hook : public Component {
public:
    // Either function may stay empty, in which case the callback does nothing.
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

protected:
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

class Scenes : public ::testing::Test {
protected:
    // Registering builds nothing yet; the functions run when a test loads the path. They capture
    // the fixture, which therefore has to outlive the engine's use of them.
    Scenes() {
        Manager().RegisterScene("Assets/Scenes/Main.scene", [this](Scene& scene) {
            _watcher = scene.CreateGameObject("watcher").AddComponent<ProgressWatcher>();
        });
        for (const char* name : {"Forest", "Cave"}) {
            std::string tag = name;
            // The tag is captured by value because the loop variable is gone by the time the scene
            // is built.
            Manager().RegisterScene("Assets/Scenes/" + tag + ".scene", [this, tag](Scene& scene) {
                _trace.push_back(tag + ":build");
                scene.CreateGameObject(tag).AddComponent<Recorder>(_trace, tag, false);
            });
        }
    }
    SceneManager& Manager() { return _engine.Get().Scenes(); }

    Trace _trace;  // before the engine: its teardown still writes OnDisable/OnDestroy here
    ProgressWatcher* _watcher = nullptr;
    SteppedEngine _engine;
};

TEST_F(Scenes, AdditiveLoadsProgressAtUpdateThenBuildAndWakeAndAnUnloadDestroysTheObjects) {
    Scene& main = Manager().LoadScene("Assets/Scenes/Main.scene");
    EXPECT_EQ(Manager().GetActiveScene(), &main);
    EXPECT_EQ(main.GetName(), "Main");
    auto forest = Manager().LoadSceneAsync("Assets/Scenes/Forest.scene");
    auto cave = Manager().LoadSceneAsync("Assets/Scenes/Cave.scene");
    // Set before the first step, so the series starts with the first Update.
    _watcher->Watched = {forest, cave};

    _engine.Steps(2);
    EXPECT_FALSE(forest->IsDone());
    EXPECT_TRUE(_trace.empty()) << "nothing is built before the last step";
    // The third step's Update still sees 0.9 and the scene is built after it. That is why the
    // operation is done now, while the watcher reads 1.0 only in the fourth step.
    _engine.Step();
    EXPECT_TRUE(forest->IsDone());
    EXPECT_TRUE(cave->IsDone());
    // The two loads finish in request order, and one scene is built and woken completely before
    // the next is built.
    EXPECT_EQ(_trace,
              (Trace{"Forest:build", "Forest:Awake", "Forest:OnEnable", "Cave:build", "Cave:Awake", "Cave:OnEnable"}));
    _engine.Step();
    const std::vector<float> expected{0.0f, 0.5f, 0.9f, 1.0f};
    EXPECT_EQ(_watcher->Seen[0], expected);
    EXPECT_EQ(_watcher->Seen[1], expected);

    // ASSERT stops the test here, as the lookups by index below need all three scenes.
    ASSERT_EQ(Manager().SceneCount(), 3);
    EXPECT_EQ(Manager().GetSceneAt(1).GetName(), "Forest");
    EXPECT_EQ(Manager().GetSceneAt(2).GetPath(), "Assets/Scenes/Cave.scene");
    EXPECT_EQ(Manager().GetActiveScene(), &main) << "an additive load does not change the active scene";
    Scene* forestScene = Manager().GetSceneByName("Forest");
    ASSERT_NE(forestScene, nullptr);
    // Forest is made active so that its unload also has to choose a new active scene.
    EXPECT_TRUE(Manager().SetActiveScene(*forestScene));

    _trace.clear();
    auto unload = Manager().UnloadSceneAsync("Assets/Scenes/Forest.scene");
    // A second request is refused while the first is still pending.
    EXPECT_THROW(Manager().UnloadSceneAsync("Assets/Scenes/Forest.scene"), std::invalid_argument);
    _engine.Step();
    EXPECT_FALSE(unload->IsDone());
    EXPECT_TRUE(forestScene->IsLoaded());
    _engine.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(_trace, (Trace{"Forest:OnDisable", "Forest:OnDestroy"}));
    EXPECT_FALSE(forestScene->IsValid()) << "a kept pointer reads invalid rather than dangling";
    EXPECT_EQ(Manager().SceneCount(), 2);
    EXPECT_EQ(Manager().GetSceneByPath("Assets/Scenes/Forest.scene"), nullptr);
    EXPECT_EQ(Manager().GetActiveScene(), &main) << "the first loaded scene takes over";
}

TEST_F(Scenes, LoadsAndUnloadsAreAnnouncedAfterTheyHappenAndAFailingListenerIsLogged) {
    ScopedRecordingLogHandler log;
    // The listener throws after writing its entry. Loading must go on regardless, with the
    // exception logged.
    auto loaded = Manager().OnSceneLoaded([this](Scene& scene) {
        _trace.push_back(scene.GetName() + ":loaded " + (scene.IsLoaded() ? "valid" : "invalid"));
        throw std::runtime_error("listener failed");
    });
    // Once this runs the scene is no longer valid, yet its name can still be read.
    auto unloaded = Manager().OnSceneUnloaded([this](Scene& scene) {
        _trace.push_back(scene.GetName() + ":unloaded " + (scene.IsValid() ? "valid" : "gone"));
    });
    Manager().LoadScene("Assets/Scenes/Forest.scene");
    Manager().LoadScene("Assets/Scenes/Cave.scene");
    // Main is loaded after the disconnect, so it leaves no entry in the trace and no third
    // exception.
    loaded.Disconnect();
    Manager().LoadScene("Assets/Scenes/Main.scene");
    (void)Manager().UnloadSceneAsync("Assets/Scenes/Forest.scene");
    _engine.Steps(2);
    EXPECT_EQ(_trace, (Trace{"Forest:build", "Forest:Awake", "Forest:OnEnable", "Forest:loaded valid", "Cave:build",
                             "Cave:Awake", "Cave:OnEnable", "Cave:loaded valid", "Forest:Start", "Cave:Start",
                             "Forest:OnDisable", "Forest:OnDestroy", "Forest:unloaded gone"}));
    EXPECT_EQ(log.ExceptionMessages().size(), 2u);
}

TEST_F(Scenes, WaitAsyncResumesAtTheUpdateOfTheFrameTheLoadCompletes) {
    Manager().LoadScene("Assets/Scenes/Main.scene");
    auto operation = Manager().LoadSceneAsync("Assets/Scenes/Cave.scene");
    // The operation is passed as a parameter, which is copied into the coroutine's frame. A
    // capture would live in the temporary lambda and dangle after the first suspension.
    Async::Task<int> waiting = [](std::shared_ptr<AsyncOperation> op) -> Async::Task<int> {
        Async::Task<void> wait = op->WaitAsync();
        co_await wait;
        co_return Async::PlayerLoop::Require().Clock().FrameCount();
    }(operation);
    _engine.Steps(3);
    ASSERT_TRUE(waiting.IsCompleted());
    // Three steps and frame 3: the waiter resumes in the very frame in which the load completes,
    // not one later.
    EXPECT_EQ(waiting.GetResult(), 3);
}

TEST_F(Scenes, AnUnknownPathThrowsWithThePathAndAFailingBuildEndsTheOperationWithItsError) {
    try {
        Manager().LoadSceneAsync("Assets/Scenes/Missing.scene");
        // Reached only if nothing was thrown.
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("Assets/Scenes/Missing.scene"), std::string::npos);
    }
    EXPECT_THROW(Manager().LoadScene("Assets/Scenes/Missing.scene"), std::invalid_argument);
    // Cave is registered but not loaded, so there is nothing to unload.
    EXPECT_THROW(Manager().UnloadSceneAsync("Assets/Scenes/Cave.scene"), std::invalid_argument);

    ScopedRecordingLogHandler log;
    // Throws after an object already exists. Objects wake only once the build function has
    // returned, so the recorder must stay silent.
    Manager().RegisterScene("Assets/Scenes/Broken.scene", [this](Scene& scene) {
        scene.CreateGameObject("half").AddComponent<Recorder>(_trace, "half", false);
        throw std::runtime_error("build failed");
    });
    auto operation = Manager().LoadSceneAsync("Assets/Scenes/Broken.scene");
    _engine.Steps(3);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(operation->GetError(), nullptr);
    EXPECT_EQ(log.Count(Log::LogType::Exception), 1u);
    EXPECT_TRUE(_trace.empty()) << "the half-built scene never woke";
    EXPECT_EQ(Manager().SceneCount(), 0);

    // The operation has already ended, so the wait is complete without another step, and asking
    // for its result rethrows the build error.
    Async::Task<void> wait = operation->WaitAsync();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_THROW(wait.GetResult(), std::runtime_error);
}

// The roots end one by one in order; what a callback destroys is gone for the roots
// after it, and what OnDestroy makes is destroyed in the next pass.
TEST_F(Scenes, AnUnloadEndsTheRootsInOrderAndObjectsMadeMeanwhileInTheNextPass) {
    Manager().RegisterScene("Assets/Scenes/Many.scene", [this](Scene& scene) {
        std::vector<GameObject*> roots;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            roots.push_back(&scene.CreateGameObject(name));
            // The recorder goes on before any Hook, so an object's own entry is written before its
            // hook acts.
            roots.back()->AddComponent<Recorder>(_trace, name, false);
        }
        GameObject* d = roots[3];
        // Destroying d inside b's OnDisable nests d's whole teardown there, ahead of b's
        // OnDestroy. The unload must then skip d when its turn would come.
        roots[1]->AddComponent<Hook>()->onDisable = [d] { GameObject::DestroyImmediate(*d); };
        Scene* owner = &scene;
        roots[2]->AddComponent<Hook>()->onDestroy = [this, owner] {
            std::string names = "roots:";
            // Lists the roots left while c is ending: a, b and d are gone and c itself still
            // counts, which gives "ce".
            for (const GameObject* root : owner->GetRootGameObjects()) names += root->GetName();
            _trace.push_back(names);
            owner->CreateGameObject("late").AddComponent<Recorder>(_trace, "late", false);
        };
    });
    Manager().LoadScene("Assets/Scenes/Many.scene");
    // Lets the Start callbacks happen before the trace is cleared, so only the unload is recorded.
    _engine.Step();
    _trace.clear();
    (void)Manager().UnloadSceneAsync("Assets/Scenes/Many.scene");
    _engine.Steps(2);
    // The late object wakes at once, in the middle of c's teardown, but e from the first pass
    // still ends before it. It never gets a Start.
    EXPECT_EQ(_trace, (Trace{"a:OnDisable", "a:OnDestroy", "b:OnDisable", "d:OnDisable", "d:OnDestroy", "b:OnDestroy",
                             "c:OnDisable", "c:OnDestroy", "roots:ce", "late:Awake", "late:OnEnable", "e:OnDisable",
                             "e:OnDestroy", "late:OnDisable", "late:OnDestroy"}));
}

}  // namespace
}  // namespace Platform::Engine
