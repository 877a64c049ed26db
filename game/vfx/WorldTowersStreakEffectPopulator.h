#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/tower/api/StandaloneTowerPlayer.h"
#include "game/vfx/ITowerStreakEffectsProvider.h"
#include "game/vfx/PlayerTowerStreakVFX.h"
#include "game/vfx/api/BaseEffect.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Vfx {

// Keeps one set of streak effects per tower shown in the world and lends the effect
// objects out of its pools.
//   inputs: towers placed and removed, view-mode changes, game-state changes;
//   state:  the dragon and lightning pools, the per-tower effects;
//   output: effects playing on the towers; all of them back in the pools once the game
//           leaves GameReady.
class WorldTowersStreakEffectPopulator : public Game::World::CompositeSubscriberComponent,
                                         public ITowerStreakEffectsProvider {
public:
    // Builds one fresh effect tree under the given parent; the populator injects it.
    using EffectTemplate = std::function<BaseEffect*(Platform::Engine::Transform& parent)>;

    // Content.
    EffectTemplate dragonTemplate;
    EffectTemplate lightningTemplate;

    BaseEffect* GetDragonEffect() override;
    void RecycleDragonEffect(BaseEffect* dragonEffect) override;
    BaseEffect* GetLightningEffect() override;
    void RecycleLightningEffect(BaseEffect* lightningEffect) override;
    // Nothing makes path points: none is lent and recycling one does nothing.
    Platform::Engine::GameObject* GetLightningPathPoint() override { return nullptr; }
    void RecycleLightningPathPoint(Platform::Engine::GameObject*) override {}

    const std::vector<std::shared_ptr<PlayerTowerStreakVFX>>& Entries() const { return _entries; }
    int LentDragons() const { return _dragonPool ? _dragonPool->CountActive() : 0; }
    int LentLightnings() const { return _lightningPool ? _lightningPool->CountActive() : 0; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    using Handle = Platform::Engine::ObjectHandle<BaseEffect>;
    using Pool = Base::Pools::ExtendedObjectPool<Handle>;

    std::unique_ptr<Pool> MakePool(const EffectTemplate& effectTemplate);
    void AddEffects(std::shared_ptr<Game::Tower::StandaloneTowerPlayer> player);
    void ReleaseEntry(std::vector<std::shared_ptr<PlayerTowerStreakVFX>>::iterator entry);
    void OnViewModeChanged();
    void ReleaseAll();

    std::shared_ptr<Game::Tower::IVisualStateManager> _visualStateManager;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::unique_ptr<Pool> _dragonPool;
    std::unique_ptr<Pool> _lightningPool;
    std::vector<std::shared_ptr<PlayerTowerStreakVFX>> _entries;
};

}  // namespace Game::Vfx
