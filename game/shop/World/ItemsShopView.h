#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/shop/api/BaseInGameShopItem.h"
#include "game/ui/api/Tabs/InGameShopTab.h"

namespace Platform::Engine {
class Object;
class Transform;
}  // namespace Platform::Engine

namespace Platform::Ui {
class RectTransform;
}

namespace Game::Shop::World {

class ShopItemTemplate;

// A world shop's list: one tile per item, in ascending price (equal prices keep their
// configured order), each with its bonus against the cheapest item. Tiles come from a
// pool: made from the template under the container with injection, active while shown,
// inactive when given back, destroyed with the view.
class ItemsShopView : public Game::UI::BaseInGameShopItemView {
public:
    // Builds one fresh tile tree under the parent; the view injects it.
    using ItemTemplate = std::function<ShopItemTemplate*(Platform::Engine::Transform& parent)>;

    Platform::Ui::RectTransform* itemsContainer = nullptr;
    ItemTemplate itemTemplate;

    // Stores the four values, then repaints.
    void Repaint(std::vector<std::shared_ptr<BaseInGameShopItem>> items, float itemImageScale,
                 Platform::Engine::Vector2 itemImageOffset, const Platform::Engine::Object* previewsOwner);
    void Repaint() override;
    void CleanUp() override;

    // The tiles shown, in price order; none before the view is constructed.
    std::vector<ShopItemTemplate*> ActiveTiles() const;

    // The per-unit saving of the item against the base (cheapest) item in whole percent;
    // 0 for the base itself, for a base amount of 0 or less, and for a base that costs
    // nothing or less, against which no saving can be measured.
    static float BonusPercent(const BaseInGameShopItem& base, const BaseInGameShopItem& item);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override;

private:
    using Pool = Base::Pools::ExtendedObjectPool<ShopItemTemplate*>;

    std::vector<std::shared_ptr<BaseInGameShopItem>> _storeItems;
    float _itemImageScale = 1.0f;
    Platform::Engine::Vector2 _itemImageOffset{0.0f, 0.0f};
    const Platform::Engine::Object* _previewsOwner = nullptr;
    std::unique_ptr<Pool> _itemPool;
};

}  // namespace Game::Shop::World
