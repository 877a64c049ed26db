/*
 * Gives a test a stepped engine with one loaded scene, and in it a tagged main camera with a brain
 * beside it. A test adds targets with Create and virtual cameras with Virtual, steps the engine
 * and reads the result with CameraPosition. The raw pointers refer to objects inside the engine's
 * scene and own nothing.
 */
#pragma once

#include <gtest/gtest.h>

#include "Platform/Camera/CameraBrain.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Camera::Testing {

// An engine on the stepped clock with a scene holding the main camera and its brain.
class CameraRigFixture : public ::testing::Test {
protected:
    CameraRigFixture() {
        // Registered first so that the load below can find it by path; the builder is empty
        // because objects are added afterwards, here and in the tests.
        engine.Get().Scenes().RegisterScene("Scenes/CameraRig.scene", [](Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/CameraRig.scene");
        Engine::GameObject& main = scene->CreateGameObject("Main Camera");
        main.SetTag(Engine::Camera::MainCameraTag);
        camera = main.AddComponent<Engine::Camera>();
        brain = main.AddComponent<CameraBrain>();
    }

    Engine::Transform& Create(const char* name, Engine::Vector3 position = {}) {
        Engine::Transform& transform = scene->CreateGameObject(name).GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    // Among equal priorities the order of these calls decides which camera is live, since the one
    // activated last wins.
    Engine::VirtualCamera* Virtual(const char* name, Engine::Vector3 position, int priority,
                                   float fieldOfView = 40.0f) {
        auto* virtualCamera = Create(name, position).GetGameObject().AddComponent<Engine::VirtualCamera>();
        virtualCamera->SetPriority(priority);
        virtualCamera->SetFieldOfView(fieldOfView);
        return virtualCamera;
    }

    Engine::Vector3 CameraPosition() const { return camera->GetTransform().GetPosition(); }

    // Frames of any length: blends are stepped through in large steps on purpose.
    static Engine::EngineOptions LongFrames() {
        Engine::EngineOptions options;
        // A frame of 0.5 s must count in full, or blends would lag behind the stepped time.
        options.MaximumDeltaTime = 100.0;
        return options;
    }

    Platform::Testing::SteppedEngine engine{LongFrames()};
    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

}  // namespace Platform::Camera::Testing
