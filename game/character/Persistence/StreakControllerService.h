#pragma once

#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/character/api/AttributePersistenceEventArgs.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/startup/api/GameLoad/GameState.h"
#include "game/tower/api/IPlayerTower.h"

namespace Game::Character {

// Sets "Luck" to the student's daily learning streak (whole days) × AttributeMultiplier.
// The value is set once the saved attributes of the load were restored, so the restore
// never overwrites it, and again on every tower status change after that; until the
// restore of a load has ended, tower changes set nothing.
class StreakControllerService final : public Platform::Di::IDisposable {
public:
    static constexpr double AttributeMultiplier = 1.0;

    explicit StreakControllerService(Platform::Di::IObjectResolver& resolver);
    ~StreakControllerService() override;
    StreakControllerService(const StreakControllerService&) = delete;
    StreakControllerService& operator=(const StreakControllerService&) = delete;

    void Dispose() override;

private:
    void OnGameStateChanged(Game::Startup::GameState state);
    void SetStreak();
    Game::Tower::IPlayerTower* PlayerTower();

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    Platform::Bus::SubscriptionBag _subscriptions;
    bool _restored = false;
};

}  // namespace Game::Character
