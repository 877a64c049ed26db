/*
 * Borrows streak effects from a provider, places and plays them on one tower, and hands them back
 * when they are out of date. Repaint binds the object to a provider and a player and registers
 * with the player's tower; until then Paint and ReleaseEffects do nothing. A change of tower state
 * or of the effect setting then runs ReleaseEffects before Paint, since Paint only adds. Dispose
 * cuts both sources of events and returns what is held; the provider is kept as a raw pointer and
 * must outlive that.
 */
#include "game/vfx/PlayerTowerStreakVFX.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/api/IKorvoTower.h"
#include "game/tower/api/ILumenspireStackProgress.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/vfx/api/BaseEffect.h"

namespace Game::Vfx {

using Game::Startup::GameSetting;
using Game::Startup::GameSettingChangedEventArgs;
using Game::Startup::StreakVFXTypes;
using Game::Tower::TowerState;

PlayerTowerStreakVFX::PlayerTowerStreakVFX(Platform::Di::IObjectResolver& resolver)
    : _visualStateManager(resolver.Resolve<Game::Tower::IVisualStateManager>()),
      _config(resolver.Resolve<VFXConfig>()),
      _gameSettings(resolver.Resolve<Game::Startup::IGameSettings>()),
      _gameConfig(resolver.Resolve<Game::Startup::GameConfig>()) {
    auto subscriber = resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>();
    // The handler captures this, so the subscription must end before the object does; Dispose,
    // which the destructor calls, sees to that.
    _settingsSubscription = subscriber->Subscribe(
        [this](std::shared_ptr<const GameSettingChangedEventArgs> message, Platform::Async::CancellationToken) {
            if (message && message->ChangedSetting() == GameSetting::StreakVFXTypes) {
                ReleaseEffects();
                Paint();
            }
            return Platform::Async::CompletedTask();
        });
}

PlayerTowerStreakVFX::~PlayerTowerStreakVFX() { Dispose(); }

void PlayerTowerStreakVFX::Repaint(ITowerStreakEffectsProvider& effectsProvider,
                                   std::shared_ptr<Game::Tower::StandaloneTowerPlayer> player) {
    if (_disposed) return;
    // Has to come before the fields below are overwritten: it needs the old tower and its listener
    // id to unregister.
    StopListeningToTower();
    _effectsProvider = &effectsProvider;
    _dataContext = std::move(player);
    if (Game::Tower::IKorvoTower* tower = _dataContext ? _dataContext->Tower() : nullptr) {
        _listenedTower = tower;
        // The cast gives null for a tower that is no scene component. The flag below records which
        // kind it was, because an empty handle alone could mean either that or a destroyed
        // component.
        auto* component = dynamic_cast<Platform::Engine::Component*>(tower);
        _listenedTowerComponent = component;
        _listenedTowerIsComponent = component != nullptr;
        _towerListener =
            tower->AddTowerStatusChangedListener([this](Game::Tower::IKorvoTower& changed, TowerState newState) {
                OnTowerStatusChanged(changed, newState);
            });
    }
    Paint();
}

void PlayerTowerStreakVFX::OnTowerStatusChanged(Game::Tower::IKorvoTower& tower, TowerState newState) {
    ReleaseEffects();
    // The player's own tower goes by the visual state manager and ignores newState; another
    // player's tower shows effects in Ready and loses them in other states.
    const bool paint =
        tower.IsMyTower() ? _visualStateManager->CanDisplayRoamingVisualsOnLocalTower() : newState == TowerState::Ready;
    if (paint) Paint();
}

void PlayerTowerStreakVFX::Paint() {
    if (_disposed || !_effectsProvider || !_dataContext) return;
    const StreakVFXTypes types = _gameSettings->StreakVFXTypes();
    if (types == StreakVFXTypes::None) return;
    Game::Tower::IKorvoTower* tower = _dataContext->Tower();
    const Game::Tower::ILumenspireStackProgress* stack = tower ? tower->DataContext() : nullptr;
    if (!stack) return;
    const int forceMinCount = _gameSettings->TestingMode() ? _gameConfig->SimulatedStreakCountIfNoStreak : 0;
    const int streak = stack->CalculateStreakCount(forceMinCount);
    if (streak <= 0) return;
    const auto& student = _dataContext->LumenspireStudent();
    const std::string fullName = student ? student->GetFullName() : std::string();

    if ((types & StreakVFXTypes::Lightning) == StreakVFXTypes::Lightning) {
        if (BaseEffect* lightning = _effectsProvider->GetLightningEffect()) {
            if (Platform::Engine::Transform* center = tower->CenterOfMass()) {
                lightning->GetTransform().SetPosition(center->GetPosition());
            }
            lightning->SetName("Lightning [" + fullName + "]");
            lightning->Play(true, 0.0f);
            _lightning = lightning;
        }
    }
    const std::vector<Platform::Engine::Transform*> spawnPoints = tower->DragonSpawnPoints();
    if ((types & StreakVFXTypes::Dragons) == StreakVFXTypes::Dragons && !spawnPoints.empty()) {
        // A negative cap counts as 0. A streak of 5 with a cap of 3 gives 3 dragons.
        const int dragons = std::min(streak, std::max(_config->MaxDragonCount, 0));
        for (int i = 0; i < dragons; ++i) {
            BaseEffect* dragon = _effectsProvider->GetDragonEffect();
            if (!dragon) break;
            // Dragons go round the spawn points: with 2 points, dragons 0 to 4 use points 0, 1, 0,
            // 1, 0. A null point leaves the dragon where it was.
            if (Platform::Engine::Transform* point = spawnPoints[static_cast<std::size_t>(i) % spawnPoints.size()]) {
                dragon->GetTransform().SetPosition(point->GetPosition());
            }
            // Dragon 0 starts at once and the delay grows by one step per dragon: with a step of
            // 0.5 the third waits 1.0 seconds.
            dragon->Play(true, _config->SecondsDelayBetweenStreakEffects * static_cast<float>(i));
            dragon->SetName(fmt::format("Dragon #{0} [{1}]", i, fullName));
            _dragons.push_back(dragon);
        }
    }
}

void PlayerTowerStreakVFX::ReleaseEffects() {
    if (!_effectsProvider) return;
    // The members are emptied before the provider is called, so an effect goes back once even if
    // this method is entered again during the loop.
    for (BaseEffect* dragon : std::exchange(_dragons, {})) _effectsProvider->RecycleDragonEffect(dragon);
    if (BaseEffect* lightning = std::exchange(_lightning, nullptr)) _effectsProvider->RecycleLightningEffect(lightning);
    for (Platform::Engine::GameObject* point : std::exchange(_lightningPathPoints, {})) {
        _effectsProvider->RecycleLightningPathPoint(point);
    }
}

void PlayerTowerStreakVFX::StopListeningToTower() {
    // A null handle means destruction only if the tower was a component; for other towers the raw
    // pointer is used and must still be valid.
    const bool towerGone = _listenedTowerIsComponent && !_listenedTowerComponent;
    if (_listenedTower && !towerGone && _towerListener != 0) {
        _listenedTower->RemoveTowerStatusChangedListener(_towerListener);
    }
    _listenedTower = nullptr;
    _listenedTowerComponent.Reset();
    _listenedTowerIsComponent = false;
    _towerListener = 0;
}

void PlayerTowerStreakVFX::Dispose() {
    if (_disposed) return;
    // Events are cut first so that none can paint again while the effects are handed back.
    StopListeningToTower();
    _settingsSubscription.Dispose();
    ReleaseEffects();
    _disposed = true;
}

}  // namespace Game::Vfx
