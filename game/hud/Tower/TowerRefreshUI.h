#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Lifecycle/IApplicationUrlService.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/ILoadingPopup.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// Tells the user that the own tower is being refreshed: a loading popup when the refresh
// follows a return from a link the user opened (the tower may change under them), a
// notice in testing mode otherwise, and also when the scene has no loading popup.
//   inputs: refresh state changes;
//   state:  the loading-popup operation it opened, if any (a later one replaces it);
//   output: the popup shown and dismissed, the notice.
class TowerRefreshUI : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr float NotificationLifetime = 5.0f;

    const std::string& LoadingOperationId() const { return _loadingOperationId; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnRefreshStateChanged(const Game::Tower::TowerRefreshStateChangedEventArgs& message);
    void NotifyRefreshing();

    std::shared_ptr<Game::UI::ILoadingPopup> _loadingPopup;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::Startup::IApplicationUrlService> _urlService;
    std::string _loadingOperationId;
};

}  // namespace Game::Hud
