#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/startup/api/Fwd.h"
#include "game/tower/Owners/StandaloneTowerOwnerInfo.h"
#include "game/tower/Owners/TowerOwnerInfoDrawer.h"
#include "game/tower/api/Fwd.h"

namespace Game::Tower {

// The owner plates of the students' towers shown in the world.
//   inputs: towers placed and removed, the own tower's status messages, view-mode
//           changes, game states other than GameReady, disabling the drawer;
//   state:  the plate pool;
//   output: one plate per alive standalone tower, plus the own tower's plate in the
//           roaming view; none once the game leaves GameReady.
class StandaloneTowersOwnersInfoDrawer : public TowerOwnerInfoDrawer<StandaloneTowerOwnerInfo> {
public:
    void ReleaseAll();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDisable() override;
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;

private:
    void AddPlate(std::shared_ptr<StandaloneTowerPlayer> player);
    // The first lent plate of that student id (a missing one equals a missing one).
    void ReleasePlateOf(const std::optional<std::string>& studentId);
    void RefreshOwnPlate();

    std::shared_ptr<IPlayerTower> _playerTower;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<IVisualStateManager> _visualStateManager;
};

}  // namespace Game::Tower
