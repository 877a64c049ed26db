/*
 * Resolves the settings hub and the subscriber in OnConstruct, then forwards each announcement to
 * the virtual OnGameSettingChanged. OnConstruct has to run before SubscribeToEvents, which
 * dereferences the subscriber.
 */
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"

#include <utility>

namespace Game::Startup {

void SubscriberComponentWithSettings::OnConstruct() {
    _gameSettings = Resolver().Resolve<IGameSettings>();
    _gameSettingChangedSubscriber = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>();
}

std::vector<Platform::Bus::Subscription> SubscriberComponentWithSettings::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // The lambda calls the virtual method through this, so a subclass override is reached without
    // a second subscription, and the handler must not run once the component is gone.
    subscriptions.push_back(SubscribeAsync(
        *_gameSettingChangedSubscriber,
        [this](std::shared_ptr<const GameSettingChangedEventArgs> args, Platform::Async::CancellationToken token) {
            return OnGameSettingChanged(std::move(args), std::move(token));
        }));
    return subscriptions;
}

Platform::Async::Task<void> SubscriberComponentWithSettings::OnGameSettingChanged(
    std::shared_ptr<const GameSettingChangedEventArgs>, Platform::Async::CancellationToken) {
    return Platform::Async::CompletedTask();
}

}  // namespace Game::Startup
