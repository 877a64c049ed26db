#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Physics::Testing {

// A stepped engine with one loaded scene and a physics world over it.
class PhysicsFixture : public ::testing::Test {
protected:
    explicit PhysicsFixture(PhysicsWorldOptions options = {}) {
        _engine.Get().Scenes().RegisterScene("Scenes/Physics.scene", [](Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("Scenes/Physics.scene");
        _world = std::make_unique<PhysicsWorld>(options);
    }

    PhysicsWorld& World() { return *_world; }
    Engine::Scene& Scene() { return *_scene; }

    Engine::GameObject& Make(const std::string& name, Engine::Vector3 position = {}) {
        Engine::GameObject& object = _scene->CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    template <class T>
    T& Add(const std::string& name, Engine::Vector3 position = {}) {
        return *Make(name, position).AddComponent<T>();
    }
    // The frame count moves on, so the next query reads the transforms again.
    void NextFrame() { _engine.Step(); }

    Platform::Testing::ScopedRecordingLogHandler _log;  // outlives the engine's teardown
    Platform::Testing::SteppedEngine _engine;
    Engine::Scene* _scene = nullptr;
    std::unique_ptr<PhysicsWorld> _world;
};

}  // namespace Platform::Physics::Testing
