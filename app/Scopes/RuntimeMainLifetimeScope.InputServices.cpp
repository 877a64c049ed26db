#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/economy/ShopItemPreviewInputHandler.h"

#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Input/VirtualInputSource.h"
#include "game/input/Character/ExtendedVirtualJoystick.h"
#include "game/input/Character/LocalCharacterInputPreparer.h"
#include "game/input/Character/OnScreenPinchControl.h"
#include "game/input/Character/RoamingCharacterInputSystem.h"
#include "game/input/api/InputManager.h"
#include "game/startup/Lifecycle/AdminControlService.h"
#include "game/tower/Input/TowerInputController.h"
#include "game/tower/Input/TowerInputProvider.h"
#include "game/tower/Input/TowerInputStateProvider.h"
#include "game/world/Cameras/CameraTransitionHandler.h"
#include "game/world/api/World/WorldCamera.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureInputServices(ContainerBuilder& builder) {
    builder.Register<Game::World::WorldCamera>(Lifetime::Singleton).As<Game::Tower::IWorldCamera>();
    // Feeds the world scene's tower input from the tower-mode map every frame.
    builder.RegisterEntryPoint<Game::Tower::TowerInputProvider>();
    // Made at build: it sets the first view mode and switches the maps at GameReady, and
    // otherwise only a tab bar or the admin panel would make it, after the first one.
    builder.RegisterEntryPoint<Game::Input::InputManager>().As<Game::Input::IInputManager>().AsSelf();
    // The boot scene's player input, which the manager switches the current map on.
    Platform::Di::RegisterComponentInHierarchy<Platform::Input::PlayerInput>(builder, true);
    // The local character's input: its source beside the player input (injected at build),
    // the on-screen controls' meeting point with it, and the HUD's stick and pinch.
    Platform::Di::RegisterComponentInHierarchy<Game::Input::RoamingCharacterInputSystem>(builder, true).AsSelf();
    builder.Register<Platform::Input::VirtualInputSource>(Lifetime::Singleton).AsSelf();
    Platform::Di::RegisterComponentInHierarchy<Game::Input::ExtendedVirtualJoystick>(builder, true)
        .As<Game::Input::IOnScreenStick>();
    Platform::Di::RegisterComponentInHierarchy<Game::Input::OnScreenPinchControl>(builder, true)
        .As<Game::Input::IOnScreenPinch>();
    // Made at build, so it joins the preparation of the first spawned local character.
    builder.RegisterEntryPoint<Game::Input::LocalCharacterInputPreparer>().AsSelf();
    // The tower input of the world scene, and what says when the tower may move.
    Platform::Di::RegisterComponentInHierarchy<Game::Tower::TowerInputController>(builder, false)
        .As<Game::Tower::ITowerInputController>();
    builder.Register<Game::Tower::TowerInputStateProvider>(Lifetime::Singleton)
        .As<Game::Tower::ITowerInputStateProvider>();
    builder.Register<Game::Economy::ShopItemPreviewInputHandler>(Lifetime::Singleton)
        .As<Game::Shop::IShopItemPreviewInputHandler>();
    builder.Register<Game::World::CameraTransitionHandler>(Lifetime::Scoped)
        .As<Game::World::ICameraTransitionHandler>();
    builder.Register<Game::Startup::AdminControlService>(Lifetime::Singleton).As<Game::Startup::IAdminControlService>();
}

}  // namespace App
