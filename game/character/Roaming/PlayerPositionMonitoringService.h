#pragma once

#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/startup/api/Settings/IGameSettings.h"

namespace Game::Character {

// Keeps the local character in the world: one that falls below the world's edge is put in
// front of its tower again (every frame while it stays below), and tower mode puts it into
// its base.
// inputs: the local character's spawns, the view-mode setting, its height each frame;
// state:  the character, forgotten at its despawn;
// output: teleports through the roaming player.
class PlayerPositionMonitoringService final : public Platform::Di::ITickable, public Platform::Di::IDisposable {
public:
    // Heights strictly below this are out of the world.
    static constexpr int EdgeFallDistance = -100;

    explicit PlayerPositionMonitoringService(Platform::Di::IObjectResolver& resolver);
    ~PlayerPositionMonitoringService() override;

    void Tick() override;
    void Dispose() override;

private:
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<IRoamingPlayer> _roamingPlayer;
    Platform::Bus::SubscriptionBag _subscriptions;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _character;
};

}  // namespace Game::Character
