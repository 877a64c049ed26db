/*
 * Turns spawn messages about the local player's character into SetCharacter calls on the
 * controller beside it. That call also switches the look source and notifies the input handler, so
 * nothing else has to be told here.
 */
#include "game/world/Cameras/CameraPlayerSpawnHandler.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::World {

void CameraPlayerSpawnHandler::OnConstruct() {
    _controller = GetGameObject().GetComponent<CameraController>();
    if (!_controller.Get()) Platform::Log::Debug::LogError("CameraPlayerSpawnHandler: no camera controller beside it");
}

std::vector<Platform::Bus::Subscription> CameraPlayerSpawnHandler::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>()->Subscribe(
        [this](const EntitySpawnEventArgs& args) {
            // Both tests are needed: the entity must belong to the local player and also be a
            // player.
            if (!args.IsLocalPlayer() || !EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
            auto* controller = _controller.Get();
            if (!controller) return;
            // Any event type other than Spawned detaches, passing null instead of the scene
            // object.
            controller->SetCharacter(args.SpawnEventType() == EntitySpawnEventType::Spawned ? args.SceneObject()
                                                                                            : nullptr);
        }));
    return subscriptions;
}

}  // namespace Game::World
