#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Startup {

// The base of scene components that react to settings: it resolves the hub and
// subscribes to its announcements. A subclass calls the base OnConstruct first, returns
// the base's subscriptions followed by its own from SubscribeToEvents, and overrides
// OnGameSettingChanged.
class SubscriberComponentWithSettings : public Game::World::CompositeSubscriberComponent {
protected:
    SubscriberComponentWithSettings() = default;

    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

    // Every announcement, with a token cancelled by the publication's or by this
    // component's destruction; completes at once by default.
    virtual Platform::Async::Task<void> OnGameSettingChanged(std::shared_ptr<const GameSettingChangedEventArgs> args,
                                                             Platform::Async::CancellationToken cancellationToken);

    // Null until the component is constructed.
    const std::shared_ptr<IGameSettings>& GameSettings() const { return _gameSettings; }

private:
    std::shared_ptr<IGameSettings> _gameSettings;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>> _gameSettingChangedSubscriber;
};

}  // namespace Game::Startup
