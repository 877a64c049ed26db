/*
 * Fills a shop list with pooled tiles. The long Repaint stores the goods and picture settings, and
 * the short one gives the shown tiles back, sorts the goods by price and takes a tile for each.
 * The cheapest item serves as the base for the others' bonuses. The pool is made in OnConstruct
 * and emptied in OnDestroy; before it exists, values can be stored but nothing is drawn.
 */
#include "game/shop/World/ItemsShopView.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "base/math/MathUtils.h"
#include "game/shop/World/ShopItemTemplate.h"

namespace Game::Shop::World {

void ItemsShopView::OnConstruct() {
    auto create = [this]() -> ShopItemTemplate* {
        if (!itemTemplate) return nullptr;
        ShopItemTemplate* tile = itemTemplate(itemsContainer ? itemsContainer->GetTransform() : GetTransform());
        // Injection happens once, when the tile is made; a tile reused from the pool keeps its
        // services.
        if (tile) Resolver().InjectGameObject(tile->GetGameObject());
        return tile;
    };
    auto take = [](ShopItemTemplate* const& tile) {
        if (tile) tile->GetGameObject().SetActive(true);
    };
    auto release = [](ShopItemTemplate* const& tile) {
        if (tile) tile->GetGameObject().SetActive(false);
    };
    auto destroy = [](ShopItemTemplate* const& tile) {
        if (tile) Platform::Engine::GameObject::Destroy(tile->GetGameObject());
    };
    _itemPool = std::make_unique<Pool>(create, take, release, destroy);
}

void ItemsShopView::OnDestroy() {
    if (_itemPool) {
        // Tiles in use are given back first, then the pool's tiles are destroyed, all before the
        // base class tears down.
        _itemPool->ReleaseAll();
        _itemPool->DestroyAll();
    }
    BaseInGameShopItemView::OnDestroy();
}

void ItemsShopView::Repaint(std::vector<std::shared_ptr<BaseInGameShopItem>> items, float itemImageScale,
                            Platform::Engine::Vector2 itemImageOffset, const Platform::Engine::Object* previewsOwner) {
    _storeItems = std::move(items);
    _itemImageScale = itemImageScale;
    _itemImageOffset = itemImageOffset;
    _previewsOwner = previewsOwner;
    Repaint();
}

void ItemsShopView::Repaint() {
    if (!_itemPool) return;
    CleanUp();
    std::vector<std::shared_ptr<BaseInGameShopItem>> sorted;
    for (const auto& item : _storeItems) {
        // Null entries go here, because the sort and the base below read through the pointers.
        if (item) sorted.push_back(item);
    }
    // Stability decides the base among equal prices: for prices 30, 10, 20, 10 the first
    // configured 10 leads and becomes the base.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& left, const auto& right) { return left->Price < right->Price; });
    if (sorted.empty()) return;
    const BaseInGameShopItem& base = *sorted.front();
    for (const auto& item : sorted) {
        // Compared by address, not price, so a different item at the base's price still has its
        // bonus worked out.
        const float bonus = item.get() == &base ? 0.0f : BonusPercent(base, *item);
        ShopItemTemplate* tile = _itemPool->Get();
        // Without a template the pool's create function returns null.
        if (!tile) continue;
        tile->Repaint(item, bonus, _itemImageScale, _itemImageOffset, _previewsOwner);
        // The pool may hand tiles out in another order than they hang under the container. Moving
        // each one to the end as it is filled makes the child order follow the price order.
        tile->GetTransform().SetAsLastSibling();
    }
}

void ItemsShopView::CleanUp() {
    if (_itemPool) _itemPool->ReleaseAll();
}

std::vector<ShopItemTemplate*> ItemsShopView::ActiveTiles() const {
    if (!_itemPool) return {};
    std::vector<ShopItemTemplate*> tiles;
    for (ShopItemTemplate* tile : _itemPool->GetActiveItems()) {
        if (tile) tiles.push_back(tile);
    }
    return tiles;
}

float ItemsShopView::BonusPercent(const BaseInGameShopItem& base, const BaseInGameShopItem& item) {
    const std::int32_t baseAmount = BaseInGameShopItem::GetPurchaseAmount(&base);
    // Without a positive amount the base has no price per unit to compare with.
    if (baseAmount <= 0) return 0.0f;
    return Base::Math::MathUtils::CalculateBonusPercent(
        static_cast<float>(baseAmount), static_cast<float>(base.Price),
        static_cast<float>(BaseInGameShopItem::GetPurchaseAmount(&item)), static_cast<float>(item.Price));
}

}  // namespace Game::Shop::World
