/*
 * Ties the local player's spawn messages to two camera input handlers and to the virtual camera on
 * the same object. OnConstruct has to run first, because it fills the handler list that spawn
 * messages and frame updates walk through. A spawn hands the handlers the camera and a starting
 * yaw; a despawn hands them null, which leaves them unready until the next spawn.
 */
#include "game/input/Roaming/RoamingModeCameraController.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/input/Roaming/DesktopRoamingCameraInputHandler.h"
#include "game/input/Roaming/OnScreenRoamingCameraInputHandler.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Input {

using Game::World::EntitySpawnEventArgs;

void RoamingModeCameraController::OnConstruct() {
    _camera = GetGameObject().GetComponent<Platform::Engine::VirtualCamera>();
    _handlers.push_back(std::make_unique<DesktopRoamingCameraInputHandler>(Resolver()));
    _handlers.push_back(std::make_unique<OnScreenRoamingCameraInputHandler>(Resolver()));
}

std::vector<Platform::Bus::Subscription> RoamingModeCameraController::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>()->Subscribe(
        [this](const EntitySpawnEventArgs& args) {
            if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
            // Any event type other than Spawned counts as a despawn here.
            OnLocalPlayerSpawn(args.SceneObject(), args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned);
        }));
    return subscriptions;
}

void RoamingModeCameraController::OnLocalPlayerSpawn(Platform::Engine::GameObject* character, bool spawned) {
    // Only a spawn keeps the references: a despawn forgets them, so nothing later turns a
    // freed character's follow target.
    auto* references = spawned && character ? character->GetComponent<Game::Character::CharacterReferences>() : nullptr;
    _references = references;
    Platform::Engine::VirtualCamera* camera = references ? _camera.Get() : nullptr;
    const float yaw = character ? RoamingCameraInputHandler::YawDegrees(character->GetTransform().GetRotation()) : 0.0f;
    for (const auto& handler : _handlers) {
        handler->Initialize(camera);
        // The yaw from YawDegrees lies in [0, 360), so the reset value lies in [-180, 180): a
        // character at 90 degrees gives 90 - 180 = -90.
        handler->ResetValues(0.0f, yaw - HalfPiDegrees, 0.0f);
    }
    if (auto* own = _camera.Get()) own->SetFollow(references ? references->FollowTarget.Get() : nullptr);
}

void RoamingModeCameraController::Update() {
    if (!Initialized()) return;
    for (const auto& handler : _handlers) handler->Update();
}

void RoamingModeCameraController::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    // The handlers hold subscriptions of their own, which the base class's OnDestroy does not
    // reach.
    for (const auto& handler : _handlers) handler->Dispose();
}

}  // namespace Game::Input
