#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "game/shop/api/BaseInGameShopItem.h"
#include "game/shop/api/Fwd.h"
#include "game/shop/api/ShopEnums.h"
#include "game/ui/api/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/Fwd.h"

namespace Platform::Engine {
class GameObject;
class Object;
}  // namespace Platform::Engine

namespace Platform::Ui {
class Button;
class Image;
class Label;
}  // namespace Platform::Ui

namespace Game::Shop::World {

// One tile of a world shop: the amount, the price, the bonus against the cheapest offer,
// the picture, the offer tags, the views of each purchase state, and buying. A click of
// the buy button and a release of the primary button anywhere on the tile both buy; the
// purchase service's status lets only one purchase of the item run at a time. The tile
// takes the press itself, since the event system sends a release only to the object that
// took the press; a press on the buy button stays the button's, so one click is one
// purchase wherever it lands.
class ShopItemTemplate : public Game::World::CompositeSubscriberComponent,
                         public Platform::Ui::IPointerDownHandler,
                         public Platform::Ui::IPointerUpHandler {
public:
    Platform::Ui::Label* amountText = nullptr;
    Platform::Ui::Label* priceText = nullptr;
    Platform::Ui::Label* bonusText = nullptr;
    Platform::Ui::Image* iconImage = nullptr;
    Platform::Ui::Image* checkmarkImage = nullptr;
    Platform::Engine::GameObject* hotTag = nullptr;
    Platform::Engine::GameObject* bestTag = nullptr;
    Platform::Ui::Button* buyButton = nullptr;
    // The objects shown in each purchase state; null entries are skipped.
    std::map<ItemPurchaseStatus, std::vector<Platform::Engine::GameObject*>> statesViews;

    std::shared_ptr<BaseInGameShopItem> DataContext;

    // Stores the values, then repaints.
    void Repaint(std::shared_ptr<BaseInGameShopItem> item, float bonusPercent, float itemImageScale,
                 Platform::Engine::Vector2 itemImageOffset, const Platform::Engine::Object* previewsOwner);
    void Repaint();
    // Buys the item unless a purchase of it runs or it is owned.
    void OnBuyClick();
    void OnPointerDown(Platform::Ui::PointerEventData&) override {}
    void OnPointerUp(Platform::Ui::PointerEventData& eventData) override;

    float BonusPercent() const { return _bonusPercent; }
    // The preview drawn for an item without an icon of its own.
    const std::shared_ptr<Game::World::PreviewPicture>& PreviewImage() const { return _previewImage; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    void ShowState(ItemPurchaseStatus state);
    void RepaintIcon();
    // The item's preview template built once under the tile, inactive, for the preview
    // service to draw.
    Platform::Engine::GameObject* PreviewSource();
    void DropPreviewSource();
    static Platform::Async::Task<void> BuyAsync(Platform::Engine::ObjectHandle<ShopItemTemplate> self,
                                                std::shared_ptr<BaseInGameShopItem> item,
                                                std::shared_ptr<IInGameShopItemPurchaseService> purchases,
                                                std::shared_ptr<Game::UI::INotificationService> notifications);

    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<IInGameShopItemPurchaseService> _purchases;
    std::shared_ptr<Game::World::IGameItemPreviewService> _previews;
    float _bonusPercent = 0.0f;
    float _itemImageScale = 1.0f;
    Platform::Engine::Vector2 _itemImageOffset{0.0f, 0.0f};
    const Platform::Engine::Object* _previewsOwner = nullptr;
    std::shared_ptr<Game::World::PreviewPicture> _previewImage;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _previewSource;
    const BaseInGameShopItem* _previewSourceItem = nullptr;
};

}  // namespace Game::Shop::World
