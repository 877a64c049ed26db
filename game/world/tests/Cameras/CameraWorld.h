/*
 * Gives camera tests a main camera with its brain, a root container to inject from, and helpers
 * that publish what the game would publish. The scene is loaded first, because the container is
 * then handed the brain that lives in it. Helpers for asynchronous work step the engine until that
 * work is done, so its effects are visible when they return. At the end the container goes before
 * the engine and the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Camera/CameraBrain.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::World::Testing {

// The world camera on a stepped clock: a scene with the main camera and its brain, and a
// root container with the brokers the camera's parts hear, the settings hub, the update
// bracket and the brain as the scene component it is in the game.
class CameraWorld : public ::testing::Test {
protected:
    CameraWorld() {
        // The scene's own setup is empty, so it holds just what the fixture and the tests create
        // in it.
        engine.Get().Scenes().RegisterScene("Scenes/Camera.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Camera.scene");
        cameraObject = &scene->CreateGameObject("Main Camera");
        cameraObject->SetTag(Platform::Engine::Camera::MainCameraTag);
        cameraObject->AddComponent<Platform::Engine::Camera>();
        brain = cameraObject->AddComponent<Platform::Camera::CameraBrain>();

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<EntitySpawnEventArgs>(builder, bus);
        builder.RegisterInstance(
            std::make_shared<Game::Startup::GameSettingsInitialConfig>(Game::Startup::GameSettingsInitialConfig{}));
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        // The very object the tests reach through the events member, so handlers added there hear
        // what the injected updater raises.
        builder.RegisterInstance(events);
        // Not owned: the scene owns the brain.
        builder.RegisterInstance(
            std::shared_ptr<Platform::Camera::CameraBrain>(std::shared_ptr<Platform::Camera::CameraBrain>(), brain));
        container = builder.Build();
    }
    ~CameraWorld() override {
        // Runs before the members are destroyed, so whatever the container disposes can still
        // reach a live engine and scene.
        container->Dispose();
        container.reset();
    }

    // The settings are a singleton of the container, so the reference stays good after the
    // temporary pointer is gone, until the container is disposed.
    Game::Startup::IGameSettings& Settings() { return *container->Resolve<Game::Startup::IGameSettings>(); }

    // The change completes asynchronously, so the engine is stepped, up to the limit of 10, until
    // it has. These are real frames: other components in the scene run in them too, which matters
    // to a test that counts frames.
    void SetViewMode(Game::Startup::GameViewMode mode) {
        Platform::Async::Task<bool> task = Settings().SetGameViewModeAsync(mode);
        engine.StepUntil([&task] { return task.IsCompleted(); }, 10);
        task.GetResult();
    }
    // Waits in the same way, so the subscribers of the game state have finished by the time a test
    // checks their effect.
    void PublishGameState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message) {
        auto publisher =
            container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        Platform::Async::Task<void> publication = publisher->PublishAsync(std::move(message), {});
        engine.StepUntil([&publication] { return publication.IsCompleted(); }, 10);
        publication.GetResult();
    }
    // Published synchronously, so no frame passes and the result can be checked on the next line.
    void PublishSpawn(const EntitySpawnEventArgs& args) {
        container->Resolve<Platform::Bus::IPublisher<EntitySpawnEventArgs>>()->Publish(args);
    }

    // The new camera is not shown until the brain's next update. Of several, the one with the
    // higher priority wins: a camera of 20 takes over from one of 10.
    Platform::Engine::VirtualCamera* Virtual(const char* name, Platform::Engine::Vector3 position, int priority) {
        Platform::Engine::GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto* camera = object.AddComponent<Platform::Engine::VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }

    Platform::Testing::ScopedRecordingLogHandler log;  // outlives the engine's teardown
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    Platform::Engine::GameObject* cameraObject = nullptr;
    Platform::Camera::CameraBrain* brain = nullptr;
    // Created with the fixture's members, before the constructor body registers it in the
    // container.
    std::shared_ptr<CameraUpdateEvents> events = std::make_shared<CameraUpdateEvents>();
    std::shared_ptr<Platform::Di::Container> container;
};

}  // namespace Game::World::Testing
