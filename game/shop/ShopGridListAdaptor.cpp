/*
 * Shows store items in a grid that builds rows on demand and narrows them by category and price.
 * SetData prepares the items and the category list, and the input listeners change one shared
 * filter, a copy of which is installed as the predicate of the filtered items. The grid calls back
 * through CreateRow, FillRow and OnBeforeRowDestroyed, and the rows read their items from that
 * filtered view. Construct must run before rows are made, since it supplies the resolver handed to
 * them.
 */
#include "game/shop/ShopGridListAdaptor.h"

#include <algorithm>

#include "Platform/Log/Debug.h"
#include "game/shop/ShopItemCellViewsHolder.h"
#include "game/shop/ShopItemTemplate.h"
#include "game/startup/api/Config/StudentConditions.h"

namespace Game::Shop {

void ShopGridListAdaptor::Construct(Platform::Di::IObjectResolver& resolver) {
    // Kept as a plain pointer, not owned: rows created much later still inject their cells through
    // it, so the resolver has to outlive them.
    _resolver = &resolver;
    _gameConfig = resolver.Resolve<Game::Startup::GameConfig>();
    _stateContainer = resolver.Resolve<Game::Startup::IStateContainer>();
    if (Platform::Ui::Dropdown* dropdown = categoryDropdown.Get())
        dropdown->GetOnValueChanged().AddListener([this](int index) { OnCategorySelected(index); });
    if (Platform::Ui::InputField* field = minPriceInputField.Get())
        field->GetOnValueChanged().AddListener([this](const std::string& text) { OnMinPriceChanged(text); });
    if (Platform::Ui::InputField* field = maxPriceInputField.Get())
        field->GetOnValueChanged().AddListener([this](const std::string& text) { OnMaxPriceChanged(text); });
    ShowRange();
}

// Builds the grid at the first SetData and keeps it afterwards. Without a content rectangle it
// logs and returns false, and SetData then leaves everything as it was.
bool ShopGridListAdaptor::EnsureGrid() {
    if (_grid) return true;
    Platform::Ui::RectTransform* content = Parameters.Content.Get();
    if (!content) {
        Platform::Log::Debug::LogError("ShopGridListAdaptor: the grid has no content to hold its cells", this);
        return false;
    }
    _grid = std::make_unique<Platform::Ui::VirtualizedGrid>(*this, *content, Parameters.CellsPerRow,
                                                            Parameters.RowHeight, Parameters.ViewportHeight);
    // The filtered items are built on top of the grid, so the grid has to exist first.
    _filterableData =
        std::make_unique<Platform::Ui::FilterableItems<Game::PlatformData::StoreItem, Platform::Ui::VirtualizedGrid>>(
            *_grid);
    // Price bounds typed before the first SetData are held in the filter alone; this puts them
    // into effect.
    InstallFilter();
    return true;
}

void ShopGridListAdaptor::SetData(const std::vector<Game::PlatformData::StoreItem>& items) {
    if (!EnsureGrid()) return;
    // The rules may throw on a bad condition; the copy keeps the list shown until then.
    std::vector<Game::PlatformData::StoreItem> copy = items;
    const auto student = _stateContainer ? _stateContainer->CurrentStudent() : nullptr;
    if (_gameConfig)
        Game::Startup::RemoveSchoolHiddenCategories(_gameConfig->SchoolsShopCategoryConditions, student.get(), copy);
    // Categories are collected after the school rules have run, so a hidden one does not appear in
    // the drop-down, and before the move below empties the copy.
    _categoryList = ShopItemFilter::Categories(copy);
    _filterableData->ResetItems(std::move(copy));

    const auto& selected = _filter.SelectedCategory();
    const auto found =
        selected ? std::find(_categoryList.begin(), _categoryList.end(), *selected) : _categoryList.end();
    // With the list All, Toys, Books and Books selected, the index is 2; if the new items have no
    // Books, it falls back to 0.
    const int index = found == _categoryList.end() ? 0 : static_cast<int>(found - _categoryList.begin());
    if (Platform::Ui::Dropdown* dropdown = categoryDropdown.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(_categoryList);
        // The drop-down speaks only on a change, and clearing it already put it on "All":
        // the category is taken here either way, so a category gone from the list stops
        // filtering instead of emptying the grid under an "All" caption.
        dropdown->SetValueWithoutNotify(index);
        // The height counts the leading "All" entry too: three entries at the default 48 give 144.
        dropdown->SetListHeight(dropdownItemHeight * static_cast<float>(_categoryList.size()));
    }
    OnCategorySelected(index);
    _grid->ScrollTo(0);
}

// An index outside the list, such as any index before the first SetData, leaves the chosen
// category as it is.
void ShopGridListAdaptor::OnCategorySelected(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < _categoryList.size())
        _filter.SelectCategory(_categoryList[static_cast<std::size_t>(index)]);
    InstallFilter();
}

void ShopGridListAdaptor::OnMinPriceChanged(const std::string& text) {
    // The filter takes the text first, because both the label and the installed predicate are made
    // from its state.
    _filter.SetMinPrice(text);
    ShowRange();
    InstallFilter();
}

void ShopGridListAdaptor::OnMaxPriceChanged(const std::string& text) {
    _filter.SetMaxPrice(text);
    ShowRange();
    InstallFilter();
}

void ShopGridListAdaptor::ShowRange() {
    // The text is set even when it is empty, which clears an earlier warning once the range is
    // valid again.
    if (Platform::Ui::Label* label = priceRangeLabel.Get()) label->SetText(_filter.RangeLabel());
}

void ShopGridListAdaptor::InstallFilter() {
    // Before the first SetData there is nothing to filter; the choices stay in the filter until
    // EnsureGrid installs them.
    if (!_filterableData) return;
    // A copy of the bounds as they are now: the next change installs a new predicate.
    _filterableData->SetFilter(
        [filter = _filter](const Game::PlatformData::StoreItem& item) { return filter.Passes(item); });
}

std::vector<Game::PlatformData::StoreItem> ShopGridListAdaptor::FilteredItems() const {
    std::vector<Game::PlatformData::StoreItem> kept;
    if (!_filterableData) return kept;
    for (int i = 0; i < _filterableData->Count(); ++i) kept.push_back((*_filterableData)[i]);
    return kept;
}

std::unique_ptr<Platform::Ui::VirtualizedListRow> ShopGridListAdaptor::CreateRow(int,
                                                                                 Platform::Ui::RectTransform& content) {
    // The index is not needed: a new row is the same whatever it will show, and FillRow gives it
    // its items.
    return GetNewCellGroupViewsHolder(content);
}

std::unique_ptr<ShopItemCellViewsHolder> ShopGridListAdaptor::GetNewCellGroupViewsHolder(
    Platform::Ui::RectTransform& content) {
    auto group = std::make_unique<ShopItemCellViewsHolder>(_resolver);
    group->Init(content, Parameters);
    if (group->Cells.empty()) {
        // The row is still returned without cells, so the grid gets its object and the log tells
        // why it is blank.
        Platform::Log::Debug::LogError("ShopGridListAdaptor: the cell template made no shop item cell", this);
    }
    for (ShopItemViewHolder& cell : group->Cells) OnCellViewsHolderCreated(cell);
    return group;
}

// Passes a cell's buy click on as the grid's own event. It is connected when the cell is made, not
// when it is filled; otherwise each refill would add a listener and one click would ask to buy
// several times.
void ShopGridListAdaptor::OnCellViewsHolderCreated(ShopItemViewHolder& cell) {
    if (ShopItemTemplate* component = cell.ShopItemCell.Get()) {
        (void)component->OnBuyClicked.AddListener(
            [this](Game::PlatformData::StoreItem item) { OnBuyClicked.Invoke(std::move(item)); });
    }
}

void ShopGridListAdaptor::FillRow(Platform::Ui::VirtualizedListRow& row) {
    // The cast holds because CreateRow makes no other kind of row.
    auto& group = static_cast<ShopItemCellViewsHolder&>(row);
    for (std::size_t column = 0; column < group.Cells.size(); ++column) {
        const int index = _grid ? _grid->ItemIndexOf(row, static_cast<int>(column)) : -1;
        UpdateCellViewsHolder(group.Cells[column], index);
    }
}

// Shows the item at this index of the filtered view, or hides the cell. With 10 items and four
// cells a row, the third row shows two cells and hides two.
void ShopGridListAdaptor::UpdateCellViewsHolder(ShopItemViewHolder& cell, int itemIndex) {
    Platform::Engine::GameObject* root = cell.Root.Get();
    if (!root) return;
    // The last row's cells past the last item are hidden, so they sell nothing.
    const bool shown = _filterableData && _filterableData->Contains(itemIndex);
    // The state is compared first, so refilling a cell that is already shown does not toggle it.
    if (root->IsActiveSelf() != shown) root->SetActive(shown);
    if (shown) cell.Repaint((*_filterableData)[itemIndex]);
}

void ShopGridListAdaptor::OnBeforeRowDestroyed(Platform::Ui::VirtualizedListRow& row) {
    for (ShopItemViewHolder& cell : static_cast<ShopItemCellViewsHolder&>(row).Cells) {
        // Cuts the link made in OnCellViewsHolderCreated, whose listener holds a pointer to this
        // adaptor.
        if (ShopItemTemplate* component = cell.ShopItemCell.Get()) component->OnBuyClicked.RemoveAllListeners();
    }
}

void ShopGridListAdaptor::OnDestroy() {
    // Released in the reverse order of EnsureGrid, since the filtered items were built over the
    // grid.
    _filterableData.reset();
    _grid.reset();
}

}  // namespace Game::Shop
