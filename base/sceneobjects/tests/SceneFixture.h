/*
 * Gives the scene object tests a stepped engine with an empty loaded scene, component types to
 * search for and count with, and a log handler whose lines they can check.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

// Named (not anonymous) so that logged type names read plainly.
namespace Base::SceneObjects::Testing {

struct Marker : Platform::Engine::Component {};
struct Other : Platform::Engine::Component {};

// Counts its own enable and disable callbacks, so a test can tell whether a switch reached the
// component.
struct Counter : Platform::Engine::Component {
    int Enables = 0;
    int Disables = 0;

protected:
    void OnEnable() override { ++Enables; }
    void OnDisable() override { ++Disables; }
};

// A running engine with one loaded, empty scene to build hierarchies in.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        Scenes().RegisterScene("Tests/Objects.scene", [](Platform::Engine::Scene&) {});
        _scene = &Scenes().LoadScene("Tests/Objects.scene");
    }

    // A null parent passes no transform on, which makes the object a root of the scene.
    Platform::Engine::GameObject& Create(const std::string& name, Platform::Engine::GameObject* parent = nullptr) {
        return _scene->CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }

    Platform::Engine::SceneManager& Scenes() { return _engine.Get().Scenes(); }

    Platform::Testing::SteppedEngine _engine;
    Platform::Engine::Scene* _scene = nullptr;
    // Declared after the engine, so it is built after it and destroyed before it.
    Platform::Testing::ScopedRecordingLogHandler _log;
};

}  // namespace Base::SceneObjects::Testing
