#pragma once

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Game::World::Testing {

// A log recorder, a stepped engine and one loaded scene to build objects in.
class WorldScene {
public:
    WorldScene() {
        _engine.Get().Scenes().RegisterScene("Tests/World.scene", [](Platform::Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("Tests/World.scene");
    }

    Platform::Engine::GameObject& Create(std::string name, Platform::Engine::Transform* parent = nullptr) {
        return _scene->CreateGameObject(std::move(name), parent);
    }
    Platform::Engine::Scene& Scene() { return *_scene; }
    void Step() { _engine.Step(); }

    // Declared first: installed before anything logs, removed after everything is gone.
    Platform::Testing::ScopedRecordingLogHandler Log;

private:
    Platform::Testing::SteppedEngine _engine;
    Platform::Engine::Scene* _scene = nullptr;
};

}  // namespace Game::World::Testing
