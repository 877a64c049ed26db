/*
 * Loads scenes by running build functions registered under a path, and unloads them again, either
 * at once or in steps run by the player loop. A loaded scene is owned by _loaded; once unloaded,
 * or if its build fails, it moves to _retired, so pointers to it stay valid while the manager
 * lives. Several scenes can be loaded together, with one of them active. Listeners hear of a load
 * or unload after the scene's state has changed.
 */
#include "Platform/Engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "EngineAccess.h"
#include "EngineEvent.h"
#include "Lifecycle.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

// OnDestroy may create objects in the scene being unloaded; each pass destroys those,
// and the bound keeps a callback that always does from holding the unload forever.
constexpr int MaxUnloadPasses = 16;

// Frames a load spends before its build, at the Update point: the progress values a
// loading screen sees on the way.
constexpr float FirstLoadProgress = 0.5f;
constexpr float SecondLoadProgress = 0.9f;
constexpr float UnloadProgress = 0.5f;

// Appended piece by piece: g++ 12 at -O2 and above takes "'" + std::string(...) for an
// overlapping copy (a false -Wrestrict) and the Release build stops on it.
std::string Quoted(std::string_view path) {
    std::string quoted;
    quoted.reserve(path.size() + 2);
    quoted.push_back('\'');
    quoted.append(path);
    quoted.push_back('\'');
    return quoted;
}

}  // namespace

struct SceneManager::SceneEvents {
    EngineEvent<void(Scene&)> loaded;
    EngineEvent<void(Scene&)> unloaded;
};

namespace {
// A listener's failure is its own: the scene change it hears about has happened.
void Announce(EngineEvent<void(Scene&)>& event, Scene& scene) {
    // Each handler has its own try block, so one that throws is logged and the rest still run.
    event.ForEach([&scene](const auto& handler) {
        try {
            handler(scene);
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    });
}
}  // namespace

SceneManager::SceneManager(Async::PlayerLoop& loop) : _loop(loop), _events(std::make_unique<SceneEvents>()) {}

EventConnection SceneManager::OnSceneLoaded(std::function<void(Scene&)> handler) {
    return _events->loaded.Connect(std::move(handler));
}

EventConnection SceneManager::OnSceneUnloaded(std::function<void(Scene&)> handler) {
    return _events->unloaded.Connect(std::move(handler));
}

// Defined here because destroying the unique_ptr needs SceneEvents to be complete.
SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string path, std::function<void(Scene&)> build) {
    // An empty function is refused at registration, not when the scene is loaded. Registering a
    // path again replaces its function.
    if (!build) throw std::invalid_argument("Scene " + Quoted(path) + " needs a build function");
    _builds[std::move(path)] = std::move(build);
}

bool SceneManager::IsRegistered(std::string_view path) const { return _builds.find(path) != _builds.end(); }

// The reference leads into _builds, where registering the same path again overwrites the function,
// so both load methods copy it.
const std::function<void(Scene&)>& SceneManager::RequireBuild(std::string_view path) const {
    auto found = _builds.find(path);
    if (found == _builds.end()) throw std::invalid_argument("Scene " + Quoted(path) + " is not registered");
    return found->second;
}

Scene& SceneManager::LoadScene(std::string path) {
    // A copy: the build function may register scenes, replacing the stored one.
    const std::function<void(Scene&)> build = RequireBuild(path);
    return LoadNow(path, build);
}

Scene& SceneManager::LoadNow(const std::string& path, const std::function<void(Scene&)>& build) {
    std::unique_ptr<Scene> owned(new Scene(path));
    Scene& scene = *owned;
    try {
        // The scene is not in _loaded yet, so the lookups do not find it while it is being built.
        build(scene);
    } catch (...) {
        // Nothing in the half-built scene has woken, so it goes without callbacks; the
        // Scene itself stays (invalid) for anyone who kept a pointer to it.
        scene._state = Scene::State::Unloaded;
        scene._roots.Clear();
        _retired.push_back(std::move(owned));
        throw;
    }
    // The scene is marked loaded, listed and, if there is no active one, made active before its
    // callbacks are enabled, so code run by the refresh already finds it in place.
    scene._state = Scene::State::Loaded;
    _loaded.push_back(std::move(owned));
    if (!_active) _active = &scene;
    scene._callbacksEnabled = true;
    Lifecycle::RefreshScene(scene);
    // Checked again because the refresh runs callbacks; a scene no longer loaded after them is not
    // announced as loaded.
    if (scene.IsLoaded()) Announce(_events->loaded, scene);
    return scene;
}

// An unregistered path throws here, at the call, and not through the operation. The function is
// copied now, so registering the path again before the build has no effect on this load.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string path) {
    std::function<void(Scene&)> build = RequireBuild(path);
    auto operation = std::make_shared<AsyncOperation>();
    _loop.AddAction(Async::PlayerLoopTiming::Update,
                    [this, operation, path = std::move(path), build = std::move(build), stage = 0]() mutable {
                        if (_loop.IsShuttingDown()) return false;
                        // The first run reports 0.5, the second 0.9, and the third builds the
                        // scene and completes the operation. Returning true keeps the action in
                        // the loop, false ends it.
                        switch (stage++) {
                            case 0:
                                operation->SetProgress(FirstLoadProgress);
                                return true;
                            case 1:
                                operation->SetProgress(SecondLoadProgress);
                                return true;
                            default:
                                break;
                        }
                        try {
                            LoadNow(path, build);
                            operation->Complete(nullptr);
                        } catch (...) {
                            // There is no caller to throw to by now, so the failure is logged and
                            // handed over through the operation.
                            std::exception_ptr error = std::current_exception();
                            Log::Debug::LogException(error);
                            operation->Complete(error);
                        }
                        return false;
                    });
    return operation;
}

// The same path may be loaded more than once. Each call takes the first copy not yet asked to
// unload: with two copies, two calls unload both, and a third made before they are gone throws
// "already being unloaded".
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string path) {
    bool beingUnloaded = false;
    for (const auto& scene : _loaded) {
        if (scene->GetPath() != path || !scene->IsLoaded()) continue;
        if (scene->_unloadRequested) {
            beingUnloaded = true;
            continue;
        }
        auto operation = std::make_shared<AsyncOperation>();
        ScheduleUnload(*scene, operation);
        return operation;
    }
    if (beingUnloaded) throw std::invalid_argument("Scene " + Quoted(path) + " is already being unloaded");
    throw std::invalid_argument("Scene " + Quoted(path) + " is not loaded");
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    // The scene must be in this manager's list as well as loaded. Addresses are compared because
    // paths need not be unique.
    const bool loaded = scene.IsLoaded() && std::any_of(_loaded.begin(), _loaded.end(),
                                                        [&scene](const auto& owned) { return owned.get() == &scene; });
    if (!loaded) throw std::invalid_argument("Scene " + Quoted(scene.GetPath()) + " is not loaded");
    if (scene._unloadRequested)
        throw std::invalid_argument("Scene " + Quoted(scene.GetPath()) + " is already being unloaded");
    auto operation = std::make_shared<AsyncOperation>();
    ScheduleUnload(scene, operation);
    return operation;
}

void SceneManager::ScheduleUnload(Scene& scene, std::shared_ptr<AsyncOperation> operation) {
    // Set at once although the unload comes later, so a second request in between is refused.
    scene._unloadRequested = true;
    // Scenes are never freed before the manager, so the pointer stays valid.
    Scene* target = &scene;
    _loop.AddAction(Async::PlayerLoopTiming::Update, [this, target, operation, stage = 0]() mutable {
        if (_loop.IsShuttingDown()) return false;
        if (stage++ == 0) {
            operation->SetProgress(UnloadProgress);
            return true;
        }
        // Returns without doing anything if the scene has been unloaded in the meantime; the
        // operation completes either way.
        UnloadNow(*target);
        operation->Complete(nullptr);
        return false;
    });
}

void SceneManager::UnloadNow(Scene& scene) {
    // Keeps a callback that runs during the unload from starting it a second time.
    if (scene._state == Scene::State::Unloaded || scene._state == Scene::State::Unloading) return;
    scene._state = Scene::State::Unloading;
    EngineState& state = EngineAccess::RequireState();
    for (int pass = 0; pass < MaxUnloadPasses && !scene._roots.Empty(); ++pass) {
        // Works on a snapshot, because destroying a root changes _roots and its callbacks may
        // destroy others. The id is kept with the pointer so that a root already gone is skipped.
        // Roots created meanwhile wait for the next pass.
        std::vector<std::pair<int, GameObject*>> roots;
        for (const auto& root : scene._roots) roots.emplace_back(root->GetInstanceID(), root.get());
        for (const auto& [id, root] : roots) {
            if (Lifecycle::IsAlive(state, id, root)) Lifecycle::DestroyImmediate(*root);
        }
    }
    if (!scene._roots.Empty()) {
        Log::Debug::LogError("Scene " + Quoted(scene.GetPath()) +
                             ": objects created while it was unloading are dropped without their callbacks");
        scene._roots.Clear();
    }
    scene._state = Scene::State::Unloaded;
    scene._callbacksEnabled = false;
    auto found =
        std::find_if(_loaded.begin(), _loaded.end(), [&scene](const auto& owned) { return owned.get() == &scene; });
    // The scene may already be out of the list, if UnloadAll was called from one of its callbacks.
    if (found != _loaded.end()) {
        // Ownership moves before the entry is erased, so `scene` is still valid for the lines
        // below and for the listeners.
        _retired.push_back(std::move(*found));
        _loaded.erase(found);
    }
    // The longest-loaded remaining scene takes over, or none if the list is empty.
    if (_active == &scene) _active = _loaded.empty() ? nullptr : _loaded.front().get();
    Announce(_events->unloaded, scene);
}

void SceneManager::UnloadAll() {
    // Replacing the events first means that listeners connected so far do not hear of these
    // unloads.
    _events = std::make_unique<SceneEvents>();
    // Starts again from the front each time, since callbacks may change the list during an unload.
    while (!_loaded.empty()) {
        Scene& scene = *_loaded.front();
        UnloadNow(scene);
        // UnloadNow removes it; guard against a scene that could not be found again.
        if (!_loaded.empty() && _loaded.front().get() == &scene) {
            _retired.push_back(std::move(_loaded.front()));
            _loaded.erase(_loaded.begin());
        }
    }
}

// Returns the earliest loaded match. A scene being unloaded is still found until its objects are
// gone.
Scene* SceneManager::GetSceneByPath(std::string_view path) const {
    for (const auto& scene : _loaded) {
        if (scene->GetPath() == path) return scene.get();
    }
    return nullptr;
}

// Different paths can share a name, as "A/Main" and "B/Main" do; the one loaded first wins.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _loaded) {
        if (scene->GetName() == name) return scene.get();
    }
    return nullptr;
}

// Indices follow the load order and shift down when an earlier scene is unloaded.
Scene& SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) {
        throw std::out_of_range("Scene index " + std::to_string(index) + " is outside the " +
                                std::to_string(SceneCount()) + " loaded scenes");
    }
    return *_loaded[static_cast<std::size_t>(index)];
}

// A scene that is not loaded is logged and refused, and the active scene stays as it was.
bool SceneManager::SetActiveScene(Scene& scene) {
    const bool loaded = scene.IsLoaded() && std::any_of(_loaded.begin(), _loaded.end(),
                                                        [&scene](const auto& owned) { return owned.get() == &scene; });
    if (!loaded) {
        Log::Debug::LogError("Scene " + Quoted(scene.GetPath()) + " is not loaded and cannot become the active scene");
        return false;
    }
    _active = &scene;
    return true;
}

}  // namespace Platform::Engine
