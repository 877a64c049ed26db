/*
 * Links a grid cell's root to its ShopItemTemplate: GetViews must run first, as Repaint goes
 * through the handle it stores and does nothing while that is empty.
 */
#include "game/shop/ShopItemViewHolder.h"

#include "game/shop/ShopItemTemplate.h"

namespace Game::Shop {

Platform::Ui::RectTransform* ShopItemViewHolder::GetViews() {
    Platform::Engine::GameObject* root = Root.Get();
    ShopItemTemplate* cell = root ? root->GetComponent<ShopItemTemplate>() : nullptr;
    ShopItemCell = cell;
    return cell ? cell->View : nullptr;
}

void ShopItemViewHolder::Repaint(const Game::PlatformData::StoreItem& item) {
    if (ShopItemTemplate* cell = ShopItemCell.Get()) cell->Repaint(item);
}

}  // namespace Game::Shop
