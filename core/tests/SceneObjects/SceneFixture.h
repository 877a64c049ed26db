/*
 * Supplies what scene-object tests share: a running engine with an empty scene, simple components
 * to attach, and a recorder for the log. A test derives from the fixture, builds its hierarchy
 * through Create, and then inspects the components' counters or the recorded lines.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

// Named (not anonymous) so that logged type names read plainly.
namespace SceneObjectsTesting {

// Two empty but distinct types, so a lookup by type can be shown to find one and not the other.
struct Marker : Platform::Engine::Component {};
struct Other : Platform::Engine::Component {};

// Counts its own enable and disable callbacks, so a test can tell a real state change from a
// repeated call.
struct Counter : Platform::Engine::Component {
    int Enables = 0;
    int Disables = 0;

protected:
    void OnEnable() override { ++Enables; }
    void OnDisable() override { ++Disables; }
};

class LineRecorder : public Platform::Log::ILogHandler {
public:
    void LogFormat(Platform::Log::LogType type, const Platform::Log::ILogContext*, std::string_view message) override {
        // The message is copied, since the view need not outlive the call.
        Lines.emplace_back(type, std::string(message));
    }
    void LogException(std::exception_ptr, const Platform::Log::ILogContext*) override { ++Exceptions; }

    std::vector<std::pair<Platform::Log::LogType, std::string>> Lines;
    int Exceptions = 0;
};

// A running engine with one loaded, empty scene to build hierarchies in.
class SceneFixture : public ::testing::Test {
protected:
    // The body runs after all members exist, so anything logged while the scene loads already
    // reaches _log.
    SceneFixture() {
        _engine.Scenes().RegisterScene("Tests/Objects.scene", [](Platform::Engine::Scene&) {});
        _scene = &_engine.Scenes().LoadScene("Tests/Objects.scene");
    }

    Platform::Engine::GameObject& Create(const std::string& name, Platform::Engine::GameObject* parent = nullptr) {
        // Without a parent the object is created with a null parent transform.
        return _scene->CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }

    Platform::Engine::SceneManager& Scenes() { return _engine.Scenes(); }

    Platform::Engine::Engine _engine;
    Platform::Engine::Scene* _scene = nullptr;
    LineRecorder _log;
    // Must follow _log, which it refers to. Members are destroyed in reverse, so the scope ends
    // first and lines logged during the engine's teardown are not recorded.
    Platform::Log::ScopedLogHandler _logScope{_log};
};

}  // namespace SceneObjectsTesting
