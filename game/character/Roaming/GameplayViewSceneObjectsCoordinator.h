#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"
#include "game/world/api/GameViewModeTogglables.h"

namespace Game::Character {

// Which scene objects, components and renderers exist in which play mode: the first group
// of the current mode is on, every group of another mode off; outside GameReady every
// group's objects are off (components and renderers keep their state).
class GameplayViewSceneObjectsCoordinator final : public Game::Startup::SubscriberComponentWithSettings {
public:
    std::vector<Game::World::GameViewModeTogglables> viewModeTogglables;

    // Objects set active or not (only where their own flag differs); with setBehavioursToo
    // the components and renderers are enabled or disabled as well.
    static void Update(Game::World::GameViewModeTogglables& group, bool enabled, bool setBehavioursToo);
    void ApplyMode(Game::World::GameViewMode mode);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;

private:
    void ApplyCurrentMode();

    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _stateSubscriber;
};

}  // namespace Game::Character
