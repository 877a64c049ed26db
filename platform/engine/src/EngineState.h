#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "EngineEvent.h"
#include "EngineFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Engine/FrameSleeper.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/SceneManager.h"
#include "PreferencesStore.h"
#include "RenderingState.h"

namespace Platform::Engine {

// Everything one engine owns, behind Engine and the static facades.
struct EngineState {
    explicit EngineState(EngineOptions engineOptions);

    EngineOptions options;
    std::unique_ptr<IClock> ownedClock;
    IClock* clock = nullptr;
    std::unique_ptr<IFrameSleeper> ownedSleeper;
    IFrameSleeper* sleeper = nullptr;
    // Run()'s, and a window loop's, one pacer.
    std::unique_ptr<FramePacer> pacer;

    // Time. Readings of the clock, in seconds.
    double startReading = 0.0;
    double lastReading = 0.0;
    long long frameCount = 0;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double fixedDeltaTime = 0.02;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
    bool inFrame = false;

    // Quality switches a renderer would apply.
    int vSyncCount = 0;
    // Frames per second Run() and a window pace to; starts as the options' value.
    double targetFrameRate = 60;

    // The screen, the fog and the cameras.
    RenderingState rendering;

    // Application.
    bool focused = true;
    bool paused = false;
    std::string absoluteUrl;
    bool quitRequested = false;
    bool quitCompleted = false;
    int exitCode = 0;
    std::atomic<bool> stopRequested{false};
    EngineEvent<void(bool)> focusChanged;
    EngineEvent<void(bool)> pauseChanged;
    EngineEvent<void()> quitting;
    EngineEvent<bool()> wantsToQuit;
    EngineEvent<void(const std::string&)> deepLinkActivated;

    std::unique_ptr<PreferencesStore> preferences;

    // Objects. `live` answers "is this pointer still that object" after a callback
    // that may have destroyed it.
    std::unordered_map<int, Object*> live;
    // For each per-frame callback (FixedUpdate, Update, LateUpdate) the components whose
    // class has it, in the order they were added; destroyed ones leave a null until the
    // lists are compacted outside an iteration.
    struct CallbackList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };
    std::array<CallbackList, 3> frameCallbacks;
    int iterating = 0;
    struct PendingStart {
        int id;
        Component* component;
        long long frame;  // the frame in which it was enabled; Start waits for a later one
    };
    std::vector<PendingStart> pendingStarts;
    std::vector<std::pair<int, GameObject*>> deferredObjects;
    std::vector<std::pair<int, Component*>> deferredComponents;

    // Engine::Extension: in order of creation.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> extensions;

    std::unique_ptr<EngineFrameClock> frameClock;
    std::unique_ptr<Async::PlayerLoop> loop;
    std::unique_ptr<SceneManager> scenes;
};

}  // namespace Platform::Engine
