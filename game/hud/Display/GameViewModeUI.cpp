/*
 * Keeps a toggle and the view mode setting in step in both directions. A turn of the toggle sends
 * the matching mode to the settings, and a setting change from elsewhere comes back over the bus
 * and moves the toggle silently.
 */
#include "game/hud/Display/GameViewModeUI.h"

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/ui/api/Tooltips/ITooltip.h"

namespace Game::Hud {

using Game::Startup::GameSettingChangedEventArgs;
using Game::Startup::GameViewMode;

void GameViewModeUI::OnConstruct() {
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    _tooltip = Resolver().TryResolve<Game::UI::ITooltip>();
    if (auto* listener = gameViewModeTooltipItem.Get()) {
        // The text is given as a callback that reads the mode when called, so it follows later
        // changes of the setting.
        listener->Repaint(
            _tooltip, [this] { return TooltipText(_settings->GameViewMode()); }, false);
    }
    SyncSwitch();
    if (auto* toggle = viewSwitchToggle.Get()) {
        // The id is kept so that OnDestroy can remove this listener, which captures this.
        _switchListener = toggle->onValueChanged.AddListener([this](bool isOn) { OnSwitchChanged(isOn); });
    }
}

std::vector<Platform::Bus::Subscription> GameViewModeUI::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> message, Platform::Async::CancellationToken) {
            if (message && message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) SyncSwitch();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void GameViewModeUI::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    if (auto* toggle = viewSwitchToggle.Get()) toggle->onValueChanged.RemoveListener(_switchListener);
}

std::string GameViewModeUI::TooltipText(GameViewMode mode) const {
    // Names the view a click leads to: in Tower mode the text offers the roaming view.
    return mode == GameViewMode::Tower ? _localization->GoToRoamingViewTooltip.GetValue()
                                       : _localization->GoToTowerViewTooltip.GetValue();
}

void GameViewModeUI::SyncSwitch() {
    if (auto* toggle = viewSwitchToggle.Get())
        toggle->SetIsOnWithoutNotify(_settings->GameViewMode() == viewToggleOnValue);
}

void GameViewModeUI::OnSwitchChanged(bool isOn) {
    const GameViewMode mode = isOn ? viewToggleOnValue : viewToggleOffValue;
    Platform::Async::Forget(_settings->SetGameViewModeAsync(mode));
    auto* listener = gameViewModeTooltipItem.Get();
    // An open tooltip is rewritten at once. It uses the requested mode because the settings call
    // is asynchronous and may not have taken effect yet.
    if (_tooltip && listener && listener->IsMouseOVer()) _tooltip->SetContent(TooltipText(mode), false);
}

}  // namespace Game::Hud
