/*
 * Builds the objects of one grid row: a group under the content, then one template instance per
 * column. Init creates and sizes the group and places each cell that CreateCellInstance returns.
 * The group must be set as Root before any cell is made, because the cells are created under it.
 */
#include "game/shop/ShopItemCellViewsHolder.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/UIObjects.h"

namespace Game::Shop {

namespace {

// Rows and cells hang from their parent's top left corner.
void PinTopLeft(Platform::Ui::RectTransform& rect) {
    // In these coordinates x 0 is the left edge and y 1 the top.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
}

}  // namespace

void ShopItemCellViewsHolder::Init(Platform::Ui::RectTransform& content, const ShopGridParams& parameters) {
    Platform::Ui::RectTransform& group = Platform::Ui::UIObjects::Create("CellGroup", content);
    PinTopLeft(group);
    // Flush with the content's left edge; the list sets the row's height in it.
    group.SetAnchoredPosition({0.0f, 0.0f});
    // With the defaults, four cells of 240 make the group 960 wide and 300 high.
    group.SetSizeDelta({parameters.CellWidth * static_cast<float>(parameters.CellsPerRow), parameters.RowHeight});
    Root = &group.GetGameObject();
    for (int column = 0; column < parameters.CellsPerRow; ++column) {
        Platform::Ui::RectTransform* cell = CreateCellInstance(parameters.CellTemplate);
        // A failed cell is left out and the loop goes on, so one failure does not cost the whole
        // row.
        if (!cell) continue;
        PinTopLeft(*cell);
        // Column 2 at the default width starts at 480.
        cell->SetAnchoredPosition({parameters.CellWidth * static_cast<float>(column), 0.0f});
    }
}

Platform::Ui::RectTransform* ShopItemCellViewsHolder::CreateCellInstance(
    const Game::UI::UIObjectTemplate& cellTemplate) {
    Platform::Engine::GameObject* group = Root.Get();
    if (!cellTemplate || !group) return nullptr;
    Platform::Engine::GameObject& root = cellTemplate(group->GetTransform());
    if (_resolver) _resolver->InjectGameObject(root);
    ShopItemViewHolder cell;
    cell.Root = &root;
    Platform::Ui::RectTransform* view = cell.GetViews();
    // Tested after GetViews, which looks up the cell's parts; an instance without the shop
    // component does not enter Cells.
    if (!cell.ShopItemCell.Get()) return nullptr;
    Cells.push_back(std::move(cell));
    return view ? view : root.GetComponent<Platform::Ui::RectTransform>();
}

}  // namespace Game::Shop
