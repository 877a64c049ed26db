/*
 * Sets up a small running world for tests of character input. The constructor builds the scene
 * objects and leaves their services unset; Inject then builds the container and hands the services
 * to the input source and the controls manager. A test sets its options before the first Inject,
 * changes the shared fakes whenever it likes, and steps the engine to let the components act.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Input/Testing/FakeCharacterCamera.h"
#include "Platform/Input/VirtualInputSource.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/input/Character/ExtendedVirtualControlsManager.h"
#include "game/input/Character/ExtendedVirtualJoystick.h"
#include "game/input/Character/RoamingCharacterInputSystem.h"
#include "game/input/api/KorvoInput.h"
#include "game/input/api/testing/FakeInputManager.h"
#include "game/tower/api/testing/FakeWorldCamera.h"

namespace Game::Input::Testing {

// The engine on the stepped clock with an input system on its frames (a keyboard), the
// scene's player-input object carrying the game's action asset on the roaming map with
// the character's input source beside it, and the on-screen controls (their manager, the
// stick and a "Jump" button) that follow the character of the world camera. The services
// are fakes but the virtual-input source; `Inject` builds the container once.
class CharacterInputProgram {
public:
    CharacterInputProgram() {
        // The scene has to be registered before it can be loaded by that path. Its set-up function
        // is empty, so the objects come from the code below.
        engine.Get().Scenes().RegisterScene("Scenes/Character.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Character.scene");
        std::string error;
        asset = std::shared_ptr<Platform::Input::InputActionAsset>(
            Platform::Input::InputActionAsset::FromJson(std::string(KorvoInputAsset::Json()), error));
        Platform::Engine::GameObject& playerObject = scene->CreateGameObject("PlayerInput");
        playerInput = playerObject.AddComponent<Platform::Input::PlayerInput>();
        playerInput->SetDefaultActionMap("RoamingModeInput");
        playerInput->SetActions(asset);
        source = playerObject.AddComponent<RoamingCharacterInputSystem>();

        Platform::Engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera");
        worldCamera->camera = cameraObject.AddComponent<Platform::Engine::Camera>();
        characterCamera = cameraObject.AddComponent<Platform::Input::Testing::FakeCharacterCamera>();

        controls = &scene->CreateGameObject("OnScreenControls");
        manager = controls->AddComponent<ExtendedVirtualControlsManager>();
        stick = Child("Joystick").AddComponent<ExtendedVirtualJoystick>();
        // With a radius of 100 and no dead zone an offset divides evenly into a stick value: 45
        // gives 0.45.
        stick->radius = 100.0f;
        stick->deadZone = 0.0f;
        jump = Child("Jump").AddComponent<Platform::Input::VirtualButton>();
        jump->inputName = "Jump";
    }

    // Creates an object under the controls object, which therefore has to exist before the first
    // call. Tests use it to add further controls.
    Platform::Engine::GameObject& Child(const char* name) {
        Platform::Engine::GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetParent(&controls->GetTransform());
        return object;
    }

    // Builds the container (once) and injects the source and the controls manager.
    Platform::Di::IObjectResolver& Inject() {
        // Only the first call builds and injects. Later calls return the same container, so
        // changing withRoamingPlayer or configure after that has no effect.
        if (!container) {
            Platform::Di::ContainerBuilder builder;
            if (withRoamingPlayer) builder.RegisterInstance(roamingPlayer).As<Game::Character::IRoamingPlayer>();
            builder.RegisterInstance(inputManager).As<IInputManager>();
            builder.RegisterInstance(worldCamera).As<Game::Tower::IWorldCamera>();
            builder.RegisterInstance(virtualInput);
            // The empty first argument makes a shared_ptr that points at the component without
            // owning it, so the container never deletes an object that belongs to the scene. The
            // stick is registered in the same way.
            builder.RegisterInstance(std::shared_ptr<Platform::Input::PlayerInput>(
                std::shared_ptr<Platform::Input::PlayerInput>(), playerInput));
            builder.RegisterInstance(std::shared_ptr<IOnScreenStick>(std::shared_ptr<IOnScreenStick>(), stick));
            // Runs after the standard registrations and before the build, the last moment at which
            // a test can add its own.
            if (configure) configure(builder);
            container = builder.Build();
            container->Inject(*source);
            container->Inject(*manager);
        }
        return *container;
    }

    // Switches between None (0) and Enabled | Visible (1 | 2 = 3). It only sets the fake's field
    // and publishes no event, so code notices the change when it next asks the manager.
    void SetMobile(bool enabled) {
        inputManager->mobileState =
            enabled ? MobileInputState::Enabled | MobileInputState::Visible : MobileInputState::None;
    }

    // Members are created from top to bottom and destroyed in reverse, so the engine is there
    // before the input system and outlives everything below it.
    Platform::Testing::SteppedEngine engine;
    Platform::Input::InputSystem input;
    // Bound to a device added to input, so it has to be declared after it.
    Platform::Input::Keyboard& keyboard = input.AddDevice<Platform::Input::Keyboard>();
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<Platform::Input::InputActionAsset> asset;
    Platform::Input::PlayerInput* playerInput = nullptr;
    RoamingCharacterInputSystem* source = nullptr;
    Platform::Input::Testing::FakeCharacterCamera* characterCamera = nullptr;
    Platform::Engine::GameObject* controls = nullptr;
    ExtendedVirtualControlsManager* manager = nullptr;
    ExtendedVirtualJoystick* stick = nullptr;
    Platform::Input::VirtualButton* jump = nullptr;

    bool withRoamingPlayer = true;
    // More registrations of a test, before the build.
    std::function<void(Platform::Di::ContainerBuilder&)> configure;
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> roamingPlayer =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    // The program and the container share this fake, so a value a test sets after the build still
    // reaches the injected code.
    std::shared_ptr<Testing::FakeInputManager> inputManager = std::make_shared<Testing::FakeInputManager>();
    std::shared_ptr<Game::Tower::Testing::FakeWorldCamera> worldCamera =
        std::make_shared<Game::Tower::Testing::FakeWorldCamera>();
    std::shared_ptr<Platform::Input::VirtualInputSource> virtualInput =
        std::make_shared<Platform::Input::VirtualInputSource>();
    // Stays null until Inject has run; code that uses it directly has to call Inject first.
    std::shared_ptr<Platform::Di::Container> container;
};

}  // namespace Game::Input::Testing
