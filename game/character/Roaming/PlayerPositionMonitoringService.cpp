/*
 * Watches the local character and has it teleported when it must be brought back. The
 * constructor's two subscriptions feed the service: spawn announcements keep a handle to the
 * character, and a change to tower view sends it to its base. Tick then compares the character's
 * height with the world's edge once per call. The teleports themselves are left to the roaming
 * player.
 */
#include "game/character/Roaming/PlayerPositionMonitoringService.h"

#include <utility>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Character {

using Game::World::EntitySpawnEventArgs;

PlayerPositionMonitoringService::PlayerPositionMonitoringService(Platform::Di::IObjectResolver& resolver)
    : _settings(resolver.Resolve<Game::Startup::IGameSettings>()), _roamingPlayer(resolver.Resolve<IRoamingPlayer>()) {
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>()->Subscribe(
        [this](const EntitySpawnEventArgs& args) {
            if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
            // A spawn that carries no scene object leaves the handle as it was; only a despawn
            // clears it.
            if (args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned && args.SceneObject()) {
                _character = args.SceneObject();
            } else if (args.SpawnEventType() == Game::World::EntitySpawnEventType::DeSpawned) {
                _character.Reset();
            }
        }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
                   Platform::Async::CancellationToken) {
                // Both tests are needed: the event fires for other settings too, and the new mode
                // is read from the settings, not from the event. Without a character nothing is
                // teleported.
                if (args->ChangedSetting() == Game::Startup::GameSetting::GameViewMode &&
                    _settings->GameViewMode() == Game::Startup::GameViewMode::Tower && _character) {
                    _roamingPlayer->TeleportToTowerBase();
                }
                return Platform::Async::CompletedTask();
            }));
}

PlayerPositionMonitoringService::~PlayerPositionMonitoringService() { Dispose(); }

// The destructor calls this again after an explicit disposal, so it must stay repeatable. The
// subscriptions' handlers capture this object and must not outlive it.
void PlayerPositionMonitoringService::Dispose() { _subscriptions.Dispose(); }

void PlayerPositionMonitoringService::Tick() {
    const Platform::Engine::GameObject* character = _character.Get();
    if (!character) return;
    // The comparison is strict: a height of -100 is left alone, -100.5 triggers the teleport.
    if (character->GetTransform().GetPosition().y < static_cast<float>(EdgeFallDistance)) {
        _roamingPlayer->TeleportInFrontOfTower();
    }
}

}  // namespace Game::Character
