/*
 * Maps each refresh state change to a popup or a notice. A refresh in progress picks one of them
 * by its source; any other state closes the popup this object opened. The stored operation id
 * links the two halves: it is filled when the popup is shown and emptied when it is dismissed.
 */
#include "game/hud/Tower/TowerRefreshUI.h"

#include "Platform/Bus/Interfaces.h"
#include "base/utils/CompositeFormat.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Hud {

using Game::Tower::TowerRefreshSource;
using Game::Tower::TowerRefreshState;
using Game::Tower::TowerRefreshStateChangedEventArgs;

void TowerRefreshUI::OnConstruct() {
    // A scene without the loading popup still tells the user, by the notice.
    _loadingPopup = Resolver().TryResolve<Game::UI::ILoadingPopup>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _urlService = Resolver().Resolve<Game::Startup::IApplicationUrlService>();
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
        // A non-empty id implies a popup service, since the id is set just where that service was
        // found, so no null check is needed. The exchange empties the id before Dismiss runs, and
        // a further state that is not in progress then dismisses nothing.
        if (!_loadingOperationId.empty()) _loadingPopup->Dismiss(std::exchange(_loadingOperationId, std::string()));
        return;
    }
    switch (message.RefreshSource()) {
        case TowerRefreshSource::ApplicationReFocus:
            // Both conditions are needed for the popup: coming back without having opened a link
            // gets the notice instead.
            if (_loadingPopup && _urlService->WasUrlClickedBeforeRefocus()) {
                // The id must be kept, as it is the one way to name this popup when the refresh
                // ends.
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
    // Asked first, so no text is built for a notice that would not be sent.
    if (!_notifications->ShouldNotifyTowerStateChanges()) return;
    // There may be no current student; the notice still goes out, with an empty name.
    const auto student = _stateContainer->CurrentStudent();
    Game::UI::NotificationMessage notification;
    notification.Type = Game::UI::NotificationType::Info;
    notification.Flags = Game::UI::NotificationFlags::All;
    notification.Lifetime = NotificationLifetime;
    // The name is the student's own typing and the toast's label reads rich text: escaped,
    // it shows as typed and cannot restyle or hide the rest of the notice.
    notification.Text = Base::Utils::CompositeFormat::Format(
        _localization->RefreshingTowerNotificationMessage.GetValue(),
        Game::UI::RichTextEscaping::Escape(student ? student->GetFullName() : std::string()));
    _notifications->Notify(std::move(notification));
}

}  // namespace Game::Hud
