/*
 * Carries the payloads of three shop announcements: a completed purchase, a changed preview and a
 * changed inventory. The constructors fill the objects and const accessors read them; there are no
 * setters. Items are held by shared_ptr and so live at least as long as the event, while the
 * preview object and the inventory are raw pointers that the event does not own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "game/shop/api/BaseInGameShopItem.h"
#include "game/shop/api/Fwd.h"

namespace Platform::Engine {
class GameObject;
}

namespace Game::Shop {

// An in-game purchase went through: paid and granted.
class InGameShopItemPurchasedEventArgs {
public:
    InGameShopItemPurchasedEventArgs(std::shared_ptr<BaseInGameShopItem> item, InGameShopType shopType)
        : _item(std::move(item)), _shopType(shopType) {}

    InGameShopType ShopType() const { return _shopType; }
    const std::shared_ptr<BaseInGameShopItem>& Item() const { return _item; }

private:
    std::shared_ptr<BaseInGameShopItem> _item;
    InGameShopType _shopType;
};

// The shop preview now shows another item.
class PreviewedItemChangeEventArgs {
public:
    PreviewedItemChangeEventArgs(std::shared_ptr<BaseInGameShopItem> item, Platform::Engine::GameObject* instance,
                                 std::int32_t index)
        : _item(std::move(item)), _instance(instance), _index(index) {}

    const std::shared_ptr<BaseInGameShopItem>& CurrentPreviewedItem() const { return _item; }
    Platform::Engine::GameObject* PreviewInstance() const { return _instance; }
    std::int32_t Index() const { return _index; }

private:
    std::shared_ptr<BaseInGameShopItem> _item;
    // Does not keep the object alive, so use it while handling the event rather than storing it.
    Platform::Engine::GameObject* _instance;
    std::int32_t _index;
};

// The owned items changed (loaded or added).
class PlayerItemsChangedEventArgs {
public:
    explicit PlayerItemsChangedEventArgs(IPlayerInventory* playerInventory) : _playerInventory(playerInventory) {}
    IPlayerInventory* PlayerInventory() const { return _playerInventory; }

private:
    IPlayerInventory* _playerInventory;
};

}  // namespace Game::Shop
