/*
 * Provides the surroundings for world tests: a scene inside an engine that advances only when the
 * test steps it, and a player identity that can be attached to any object. Tests create objects
 * through WorldScene, call Step to let the engine advance, and read the public Log for what was
 * reported meanwhile.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/ScopedRecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "core/Events/IPlayerInfo.h"

namespace Runtime::World::Testing {

// The identity component a networked character carries, as a plain component.
class PlayerInfoComponent final : public Platform::Engine::Component, public Runtime::Events::IPlayerInfo {
public:
    // The four identity strings are independent: each starts empty, setting one leaves the others
    // alone, and the getters return copies.
    std::string PlayerId() const override { return _playerId; }
    void SetPlayerId(std::string playerId) override { _playerId = std::move(playerId); }
    std::string Username() const override { return _username; }
    void SetUsername(std::string username) override { _username = std::move(username); }
    std::string UserId() const override { return _userId; }
    void SetUserId(std::string userId) override { _userId = std::move(userId); }
    std::string StudentId() const override { return _studentId; }
    void SetStudentId(std::string studentId) override { _studentId = std::move(studentId); }

private:
    std::string _playerId;
    std::string _username;
    std::string _userId;
    std::string _studentId;
};

// A log recorder, a stepped engine and one loaded scene to build objects in.
class WorldScene {
public:
    WorldScene() {
        // The scene's build callback does nothing, so the objects in it come from the test.
        // Registration has to come before LoadScene, which finds the scene by the same path.
        _engine.Get().Scenes().RegisterScene("Tests/World.scene", [](Platform::Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("Tests/World.scene");
    }

    Platform::Engine::GameObject& Create(std::string name, Platform::Engine::Transform* parent = nullptr) {
        // A null parent is passed on as it is, for an object created without one.
        return _scene->CreateGameObject(std::move(name), parent);
    }
    Platform::Engine::Scene& Scene() { return *_scene; }
    void Step() { _engine.Step(); }

    // Declared first: installed before anything logs, removed after everything is gone.
    Platform::Testing::ScopedRecordingLogHandler Log;

private:
    Platform::Testing::SteppedEngine _engine;
    // Not owned: the scene belongs to the engine above, so references from Scene() and Create()
    // must not outlive this WorldScene.
    Platform::Engine::Scene* _scene = nullptr;
};

}  // namespace Runtime::World::Testing
