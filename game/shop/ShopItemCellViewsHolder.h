#pragma once

#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Ui/IVirtualizedListAdapter.h"
#include "Platform/Ui/RectTransform.h"
#include "game/shop/ShopGridParams.h"
#include "game/shop/ShopItemViewHolder.h"
#include "game/ui/api/Config/UIObjectTemplate.h"

namespace Game::Shop {

// One row of the prize grid: a group object under the grid's content holding one cell
// per column, each built from the cell template and injected through the container.
class ShopItemCellViewsHolder : public Platform::Ui::VirtualizedListRow {
public:
    explicit ShopItemCellViewsHolder(Platform::Di::IObjectResolver* resolver) : _resolver(resolver) {}

    // Makes the group under `content` and its cells, laid out left to right.
    void Init(Platform::Ui::RectTransform& content, const ShopGridParams& parameters);
    // Builds one cell from the template under the group, injected, and returns its
    // rectangle; null when the template made nothing usable.
    Platform::Ui::RectTransform* CreateCellInstance(const Game::UI::UIObjectTemplate& cellTemplate);

    std::vector<ShopItemViewHolder> Cells;

private:
    Platform::Di::IObjectResolver* _resolver;
};

}  // namespace Game::Shop
