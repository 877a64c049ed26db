/*
 * Keeps PlayerTowerStreakVFX entries for the towers in the world and lends them effects from two
 * pools. Tower messages add or remove entries, a change of the view mode rebuilds the entry of the
 * player's own tower, and a game state other than GameReady clears them. An entry draws effects
 * through the Get methods while it paints and returns them through the Recycle methods when it
 * repaints or is disposed. Entries hold a raw pointer back to this object, so they have to be
 * disposed before the pools are destroyed.
 */
#include "game/vfx/WorldTowersStreakEffectPopulator.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Vfx {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameSettingChangedEventArgs;
using Game::Tower::StandaloneTowerEventArgs;
using Game::Tower::StandaloneTowerPlayer;

void WorldTowersStreakEffectPopulator::OnConstruct() {
    // Until the tower subsystem registers them, no tower is Ready and none is the player's.
    _visualStateManager = Resolver().Resolve<Game::Tower::IVisualStateManager>();
    _playerTower = Resolver().Resolve<Game::Tower::IPlayerTower>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    // A missing template leaves the pool null; lending then returns null and recycling does
    // nothing.
    if (dragonTemplate) _dragonPool = MakePool(dragonTemplate);
    if (lightningTemplate) _lightningPool = MakePool(lightningTemplate);
}

std::unique_ptr<WorldTowersStreakEffectPopulator::Pool> WorldTowersStreakEffectPopulator::MakePool(
    const EffectTemplate& effectTemplate) {
    // The template is captured by value, so the pool has its own copy. The captured this stays
    // valid because the pools are members of this object.
    auto create = [this, effectTemplate]() -> Handle {
        BaseEffect* effect = effectTemplate(GetTransform());
        // Injection happens once, on creation; an effect lent again after recycling has already
        // had it.
        if (effect) Resolver().InjectGameObject(effect->GetGameObject());
        return Handle(effect);
    };
    auto release = [](const Handle& handle) {
        // The handle is empty if the effect was destroyed elsewhere or the template gave none,
        // hence the check.
        if (BaseEffect* effect = handle.Get()) {
            effect->Stop();
            effect->GetGameObject().SetActive(false);
        }
    };
    auto destroy = [](const Handle& handle) {
        if (BaseEffect* effect = handle.Get()) {
            effect->Stop();
            Platform::Engine::GameObject::Destroy(effect->GetGameObject());
        }
    };
    return std::make_unique<Pool>(create, nullptr, release, destroy);
}

std::vector<Platform::Bus::Subscription> WorldTowersStreakEffectPopulator::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<StandaloneTowerEventArgs>>()->Subscribe(
        [this](const StandaloneTowerEventArgs& message) {
            if (message.IsAlive()) {
                AddEffects(message.Player());
                return;
            }
            const auto& student = message.Player() ? message.Player()->LumenspireStudent() : nullptr;
            const std::optional<std::string> studentId = student ? student->StudentId : std::nullopt;
            // Entries are matched by student id and not by player object, so the message may carry
            // another player instance for the same student. The first match is released; with
            // none, the message has no effect.
            const auto entry = std::find_if(_entries.begin(), _entries.end(), [&studentId](const auto& candidate) {
                const auto& held = candidate->DataContext() ? candidate->DataContext()->LumenspireStudent() : nullptr;
                return (held ? held->StudentId : std::nullopt) == studentId;
            });
            if (entry != _entries.end()) ReleaseEntry(entry);
        }));
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> message, Platform::Async::CancellationToken) {
            if (message && message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) {
                OnViewModeChanged();
            }
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> message, Platform::Async::CancellationToken) {
            // Reaching GameReady adds no entries here: after a clear they come back through tower
            // messages or a change of the view mode.
            if (message && message->GameState() != Game::Startup::GameState::GameReady) ReleaseAll();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void WorldTowersStreakEffectPopulator::AddEffects(std::shared_ptr<StandaloneTowerPlayer> player) {
    // Each tower needs its own object, so the resolver must return a new one per call; Repaint
    // would bind a shared one to the newest tower and drop the earlier one.
    auto entry = Resolver().Resolve<PlayerTowerStreakVFX>();
    entry->Repaint(*this, std::move(player));
    _entries.push_back(std::move(entry));
}

void WorldTowersStreakEffectPopulator::ReleaseEntry(
    std::vector<std::shared_ptr<PlayerTowerStreakVFX>>::iterator entry) {
    // Moved out first because erase destroys the element and invalidates the iterator; the local
    // pointer keeps the object alive for Dispose.
    std::shared_ptr<PlayerTowerStreakVFX> released = std::move(*entry);
    _entries.erase(entry);
    released->Dispose();
}

void WorldTowersStreakEffectPopulator::OnViewModeChanged() {
    const auto mine = std::find_if(_entries.begin(), _entries.end(), [](const auto& candidate) {
        return candidate->DataContext() && candidate->DataContext()->IsMine();
    });
    // The old entry goes first, so a change of view does not stack a second set of effects on the
    // player's tower.
    if (mine != _entries.end()) ReleaseEntry(mine);
    if (_visualStateManager->CanDisplayRoamingVisualsOnLocalTower()) {
        AddEffects(std::make_shared<StandaloneTowerPlayer>(_playerTower.get(), _stateContainer->CurrentStudent()));
    }
}

void WorldTowersStreakEffectPopulator::ReleaseAll() {
    // Disposing the entries returns the effects they hold; the pools' ReleaseAll then takes in
    // whatever is still lent.
    for (auto& entry : std::exchange(_entries, {})) entry->Dispose();
    if (_dragonPool) _dragonPool->ReleaseAll();
    if (_lightningPool) _lightningPool->ReleaseAll();
}

BaseEffect* WorldTowersStreakEffectPopulator::GetDragonEffect() {
    // The pool deals in handles, while the borrower gets the raw pointer and gives the same
    // pointer back to the matching Recycle method.
    return _dragonPool ? _dragonPool->Get().Get() : nullptr;
}
void WorldTowersStreakEffectPopulator::RecycleDragonEffect(BaseEffect* dragonEffect) {
    if (_dragonPool && dragonEffect) _dragonPool->Release(Handle(dragonEffect));
}
BaseEffect* WorldTowersStreakEffectPopulator::GetLightningEffect() {
    return _lightningPool ? _lightningPool->Get().Get() : nullptr;
}
void WorldTowersStreakEffectPopulator::RecycleLightningEffect(BaseEffect* lightningEffect) {
    if (_lightningPool && lightningEffect) _lightningPool->Release(Handle(lightningEffect));
}

void WorldTowersStreakEffectPopulator::OnDestroy() {
    // The per-tower objects hand effects back to this provider: they go first.
    for (auto& entry : std::exchange(_entries, {})) entry->Dispose();
    // Destroying the instances any earlier would leave the entries with pointers to dead effects
    // to hand back.
    if (_dragonPool) _dragonPool->DestroyAll();
    if (_lightningPool) _lightningPool->DestroyAll();
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Vfx
