#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/Presentation/INotificationService.h"
#include "contracts/Tower/TowerRefreshStateChangedEventArgs.h"
#include "contracts/UI/ILoadingPopup.h"
#include "core/Components/CompositeSubscriberComponent.h"
#include "core/GameLoad/IStateContainer.h"
#include "core/Lifecycle/IApplicationUrlService.h"
#include "core/Localization/LocalizationDatabase.h"

namespace Runtime::Hud {

// Tells the user that the own tower is being refreshed: a loading popup when the refresh
// follows a return from a link the user opened (the tower may change under them), a
// notice in testing mode otherwise, and also when the scene has no loading popup.
//   inputs: refresh state changes;
//   state:  the loading-popup operation it opened, if any (a later one replaces it);
//   output: the popup shown and dismissed, the notice.
class TowerRefreshUI : public Runtime::Components::CompositeSubscriberComponent {
public:
    static constexpr float NotificationLifetime = 5.0f;

    const std::string& LoadingOperationId() const { return _loadingOperationId; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnRefreshStateChanged(const Runtime::Tower::TowerRefreshStateChangedEventArgs& message);
    void NotifyRefreshing();

    std::shared_ptr<Runtime::UI::ILoadingPopup> _loadingPopup;
    std::shared_ptr<const Runtime::Localization::LocalizationDatabase> _localization;
    std::shared_ptr<Runtime::GameLoad::IStateContainer> _stateContainer;
    std::shared_ptr<Runtime::Presentation::INotificationService> _notifications;
    std::shared_ptr<Runtime::Lifecycle::IApplicationUrlService> _urlService;
    std::string _loadingOperationId;
};

}  // namespace Runtime::Hud
