#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/FilterableItems.h"
#include "Platform/Ui/IVirtualizedListAdapter.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIEvent.h"
#include "Platform/Ui/VirtualizedGrid.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/shop/ShopGridParams.h"
#include "game/shop/ShopItemFilter.h"
#include "game/shop/api/Fwd.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::Shop {

// The prize grid: keeps cell objects only for the rows in view, hides the categories the
// school rules keep from the student, and filters by category and price range. The
// filters stay across new item lists.
class ShopGridListAdaptor : public Platform::Engine::Component,
                            public Platform::Di::IInjectable,
                            public Platform::Ui::IVirtualizedListAdapter {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Dropdown> categoryDropdown;
    Platform::Engine::ObjectHandle<Platform::Ui::InputField> minPriceInputField;
    Platform::Engine::ObjectHandle<Platform::Ui::InputField> maxPriceInputField;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> priceRangeLabel;
    float dropdownItemHeight = 48.0f;
    ShopGridParams Parameters;
    Platform::Ui::UIEvent<Game::PlatformData::StoreItem> OnBuyClicked;

    static constexpr std::string_view AllCategory = ShopItemFilter::AllCategory;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    // A copy of the items, less the school-hidden categories, replaces the grid's items;
    // the category list is rebuilt and the grid scrolls to the first item.
    void SetData(const std::vector<Game::PlatformData::StoreItem>& items);

    void OnCategorySelected(int index);
    void OnMinPriceChanged(const std::string& text);
    void OnMaxPriceChanged(const std::string& text);

    // The items the filters keep, in grid order; none before the first SetData.
    std::vector<Game::PlatformData::StoreItem> FilteredItems() const;
    const std::vector<std::string>& CategoryList() const { return _categoryList; }
    const ShopItemFilter& Filter() const { return _filter; }
    Platform::Ui::VirtualizedGrid* Grid() const { return _grid.get(); }

    std::unique_ptr<Platform::Ui::VirtualizedListRow> CreateRow(int itemIndex,
                                                                Platform::Ui::RectTransform& content) override;
    void FillRow(Platform::Ui::VirtualizedListRow& row) override;
    void OnBeforeRowDestroyed(Platform::Ui::VirtualizedListRow& row) override;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<ShopItemCellViewsHolder> GetNewCellGroupViewsHolder(Platform::Ui::RectTransform& content);
    void OnCellViewsHolderCreated(ShopItemViewHolder& cell);
    void UpdateCellViewsHolder(ShopItemViewHolder& cell, int itemIndex);
    bool EnsureGrid();
    void InstallFilter();
    void ShowRange();

    Platform::Di::IObjectResolver* _resolver = nullptr;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::unique_ptr<Platform::Ui::VirtualizedGrid> _grid;
    std::unique_ptr<Platform::Ui::FilterableItems<Game::PlatformData::StoreItem, Platform::Ui::VirtualizedGrid>>
        _filterableData;
    ShopItemFilter _filter;
    std::vector<std::string> _categoryList;
};

}  // namespace Game::Shop
