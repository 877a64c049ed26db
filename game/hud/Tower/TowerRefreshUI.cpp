#include "game/hud/Tower/TowerRefreshUI.h"

#include "Platform/Bus/Interfaces.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "base/utils/CompositeFormat.h"

namespace Runtime::Hud {

using Runtime::Tower::TowerRefreshSource;
using Runtime::Tower::TowerRefreshState;
using Runtime::Tower::TowerRefreshStateChangedEventArgs;

void TowerRefreshUI::OnConstruct() {
    // A scene without the loading popup still tells the user, by the notice.
    _loadingPopup = Resolver().TryResolve<Runtime::UI::ILoadingPopup>();
    _localization = Resolver().Resolve<Runtime::Localization::LocalizationDatabase>();
    _stateContainer = Resolver().Resolve<Runtime::GameLoad::IStateContainer>();
    _notifications = Resolver().Resolve<Runtime::Presentation::INotificationService>();
    _urlService = Resolver().Resolve<Runtime::Lifecycle::IApplicationUrlService>();
}

std::vector<Platform::Bus::Subscription> TowerRefreshUI::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<TowerRefreshStateChangedEventArgs>>()->Subscribe(
            [this](const TowerRefreshStateChangedEventArgs& message) { OnRefreshStateChanged(message); }));
    return subscriptions;
}

void TowerRefreshUI::OnRefreshStateChanged(const TowerRefreshStateChangedEventArgs& message) {
    if (message.State() != TowerRefreshState::InProgress) {
        if (!_loadingOperationId.empty()) _loadingPopup->Dismiss(std::exchange(_loadingOperationId, std::string()));
        return;
    }
    switch (message.RefreshSource()) {
        case TowerRefreshSource::ApplicationReFocus:
            if (_loadingPopup && _urlService->WasUrlClickedBeforeRefocus()) {
                _loadingOperationId =
                    _loadingPopup->Show(_localization->RefreshingTowerLoadingPopupMessage.GetValue(), false);
            } else {
                NotifyRefreshing();
            }
            break;
        case TowerRefreshSource::ManuallyRequested:
        case TowerRefreshSource::AutoPeriodic:
            NotifyRefreshing();
            break;
        default:
            break;
    }
}

void TowerRefreshUI::NotifyRefreshing() {
    if (!_notifications->ShouldNotifyTowerStateChanges()) return;
    const auto student = _stateContainer->CurrentStudent();
    Runtime::Presentation::NotificationMessage notification;
    notification.Type = Runtime::Presentation::NotificationType::Info;
    notification.Flags = Runtime::Presentation::NotificationFlags::All;
    notification.Lifetime = NotificationLifetime;
    notification.Text = Runtime::Utils::CompositeFormat::Format(
        _localization->RefreshingTowerNotificationMessage.GetValue(), student ? student->GetFullName() : std::string());
    _notifications->Notify(std::move(notification));
}

}  // namespace Runtime::Hud
