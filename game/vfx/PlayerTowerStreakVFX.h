#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/tower/api/StandaloneTowerPlayer.h"
#include "game/tower/api/TowerEnums.h"
#include "game/vfx/ITowerStreakEffectsProvider.h"
#include "game/vfx/api/VFXConfig.h"

namespace Game::Vfx {

// The streak effects of one tower in the world: a lightning at its centre and a dragon
// per streak day (up to the configured cap) at its spawn points, each starting a little
// after the one before. It paints again when the tower changes state and when the kind
// of streak effects to show changes.
//   inputs: Repaint, the tower's state changes, changes of the StreakVFXTypes setting;
//   state:  the provider, the tower and its student, the effects it holds;
//   output: effects lent from the provider, placed, named and playing.
class PlayerTowerStreakVFX {
public:
    explicit PlayerTowerStreakVFX(Platform::Di::IObjectResolver& resolver);
    ~PlayerTowerStreakVFX();
    PlayerTowerStreakVFX(const PlayerTowerStreakVFX&) = delete;
    PlayerTowerStreakVFX& operator=(const PlayerTowerStreakVFX&) = delete;

    const std::shared_ptr<Game::Tower::StandaloneTowerPlayer>& DataContext() const { return _dataContext; }

    void Repaint(ITowerStreakEffectsProvider& effectsProvider,
                 std::shared_ptr<Game::Tower::StandaloneTowerPlayer> player);
    // Once; later calls do nothing.
    void Dispose();

    const std::vector<BaseEffect*>& Dragons() const { return _dragons; }
    BaseEffect* Lightning() const { return _lightning; }

private:
    void OnTowerStatusChanged(Game::Tower::IKorvoTower& tower, Game::Tower::TowerState newState);
    void Paint();
    void ReleaseEffects();
    void StopListeningToTower();

    std::shared_ptr<Game::Tower::IVisualStateManager> _visualStateManager;
    std::shared_ptr<const VFXConfig> _config;
    std::shared_ptr<Game::Startup::IGameSettings> _gameSettings;
    std::shared_ptr<const Game::Startup::GameConfig> _gameConfig;
    Platform::Bus::Subscription _settingsSubscription;
    std::shared_ptr<Game::Tower::StandaloneTowerPlayer> _dataContext;
    ITowerStreakEffectsProvider* _effectsProvider = nullptr;
    Game::Tower::IKorvoTower* _listenedTower = nullptr;
    // A tower that is a scene component may be destroyed first (scenes unload in any
    // order): its listener then went with it and is not removed.
    Platform::Engine::ObjectHandle<Platform::Engine::Component> _listenedTowerComponent;
    bool _listenedTowerIsComponent = false;
    std::uint64_t _towerListener = 0;
    std::vector<BaseEffect*> _dragons;
    BaseEffect* _lightning = nullptr;
    std::vector<Platform::Engine::GameObject*> _lightningPathPoints;
    bool _disposed = false;
};

}  // namespace Game::Vfx
