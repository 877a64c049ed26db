/*
 * Declares a shop tab view that is in one of three states (loading, content or error) and passes a
 * buy click on as an event instead of ordering the item itself. The services it works with are
 * shared, while the cancellation source of its fetch belongs to the view alone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIEvent.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/shop/ShopGridListAdaptor.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Tabs/InGameShopTab.h"

namespace Game::Shop {

// The prize store tab: fetches the platform's prizes each time it is shown and hands them
// to its grid; the newest fetch wins, and leaving the tab or GameReady cancels it.
class PrizesShop : public Game::UI::BaseInGameShopItemView {
public:
    enum class ViewType { Loading = 0, Content = 1, Error = 2 };

    Platform::Ui::UIEvent<Game::PlatformData::StoreItem> OnBuyClicked;
    std::vector<Platform::Engine::GameObject*> loadingViews;
    std::vector<Platform::Engine::GameObject*> errorViews;
    std::vector<Platform::Engine::GameObject*> contentViews;
    ShopGridListAdaptor* listAdaptor = nullptr;
    Platform::Ui::Label* errorText = nullptr;
    Platform::Ui::Button* reloadButton = nullptr;

    void Repaint() override;
    void CleanUp() override;
    Platform::Async::Task<void> RepaintAsync();
    void SetView(ViewType type);
    ViewType CurrentViewType() const { return _viewType; }
    // Places no order and checks no balance: what a click leads to is up to the subscribers of
    // OnBuyClicked.
    void TriggerBuyClick(const Game::PlatformData::StoreItem& item) { OnBuyClicked.Invoke(item); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    // Static, so the view arrives as a plain pointer that does not keep it alive; the token is
    // passed beside it to tell the fetch when to stop.
    static Platform::Async::Task<void> FetchAsync(PrizesShop* self, Platform::Async::CancellationToken token);
    void CancelFetch();

    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localization;
    // Sole owner of the source: replacing or resetting this pointer destroys the previous one.
    std::unique_ptr<Platform::Async::CancellationTokenSource> _currentFetchRequestTokenSource;
    // Reads as Loading until it is first changed, so CurrentViewType has a valid answer from
    // construction on.
    ViewType _viewType = ViewType::Loading;
};

}  // namespace Game::Shop
