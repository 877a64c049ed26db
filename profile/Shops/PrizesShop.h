/*
 * Holds the state of the prize tab: the items, a filter over them, and which of three views is
 * current. Items and filter are stored apart and the shown list is computed from both on demand,
 * so filtering never removes anything from the stored items. A buy click leaves through an event,
 * which keeps the purchase itself out of the tab.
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
#include "backend/Database/IDatabaseService.h"
#include "contracts/Store/StoreItem.h"
#include "contracts/Tower/IPlayerTower.h"
#include "core/Config/GameConfig.h"
#include "core/GameLoad/IStateContainer.h"
#include "core/Localization/LocalizationDatabase.h"
#include "presentation/UI/Tabs/BaseInGameShopItemView.h"
#include "profile/Shops/ShopItemFilter.h"

namespace Runtime::Shops {

// The prize store tab: fetches the platform's prizes each time it is shown, hides the
// categories the school rules keep from the student, and filters by category and price.
class PrizesShop : public Runtime::UI::BaseInGameShopItemView {
public:
    enum class ViewType { Loading = 0, Content = 1, Error = 2 };

    Platform::Ui::UIEvent<Runtime::Store::StoreItem> OnBuyClicked;
    // One list of objects for each view type. The pointers do not own: the objects live in the
    // scene tree.
    std::vector<Platform::Engine::GameObject*> loadingViews;
    std::vector<Platform::Engine::GameObject*> errorViews;
    std::vector<Platform::Engine::GameObject*> contentViews;
    Platform::Ui::Label* errorText = nullptr;
    Platform::Ui::Label* priceRangeLabel = nullptr;
    Platform::Ui::Button* reloadButton = nullptr;

    void Repaint() override;
    void CleanUp() override;
    // Returns a task, so a caller can await the repaint, which the void Repaint does not offer.
    Platform::Async::Task<void> RepaintAsync();
    void SetView(ViewType type);
    ViewType CurrentViewType() const { return _viewType; }
    void TriggerBuyClick(const Runtime::Store::StoreItem& item) { OnBuyClicked.Invoke(item); }

    // The grid's data: every prize the rules leave, and the ones the filters show.
    void SetData(std::vector<Runtime::Store::StoreItem> items);
    const std::vector<Runtime::Store::StoreItem>& Items() const { return _items; }
    // Runs the filter over the full list at each call and returns a new list, so a caller that
    // needs it repeatedly should keep the result.
    std::vector<Runtime::Store::StoreItem> ShownItems() const { return _filter.Apply(_items); }
    const std::vector<std::string>& CategoryList() const { return _categoryList; }
    void OnCategorySelected(std::size_t index);
    // Price limits arrive as text from an input field, which can be empty or half typed.
    void OnMinPriceChanged(std::string_view text);
    void OnMaxPriceChanged(std::string_view text);
    const ShopItemFilter& Filter() const { return _filter; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    // Static, with the component passed as a plain pointer that does not keep it alive: the task
    // must not touch it once it is destroyed. The token, held by value, is how the task learns
    // that it should stop.
    static Platform::Async::Task<void> FetchAsync(PrizesShop* self, Platform::Async::CancellationToken token);
    void CancelFetch();
    void ShowRange();

    std::shared_ptr<Runtime::Backend::IDatabaseService> _database;
    std::shared_ptr<Runtime::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<Runtime::Config::GameConfig> _gameConfig;
    std::shared_ptr<Runtime::Localization::LocalizationDatabase> _localization;
    std::shared_ptr<Runtime::GameLoad::IStateContainer> _stateContainer;
    // Owned here, one at most; replacing it destroys the source held before.
    std::unique_ptr<Platform::Async::CancellationTokenSource> _currentFetchRequestTokenSource;
    ViewType _viewType = ViewType::Loading;
    ShopItemFilter _filter;
    // Kept whole whatever the filter says, so loosening a price limit can bring prizes back.
    std::vector<Runtime::Store::StoreItem> _items;
    std::vector<std::string> _categoryList;
};

}  // namespace Runtime::Shops
