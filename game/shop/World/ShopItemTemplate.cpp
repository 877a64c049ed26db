/*
 * Paints one shop tile and runs the purchase started from it. The long Repaint stores the item and
 * its display values, and the short one redraws from them, also whenever the player's items
 * change. The picture is either the item's own icon or a preview rendered from a hidden source
 * object, which the tile owns and keeps until the item changes. A click marks the tile as
 * purchasing and starts BuyAsync, which outlives the tile if need be and repaints the state only
 * if the tile still shows the same item.
 */
#include "game/shop/World/ShopItemTemplate.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "base/utils/CompositeFormat.h"
#include "game/shop/api/IIconProvider.h"
#include "game/shop/api/IInGameShopItemPurchaseService.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/UIComponentExtension.h"
#include "game/world/api/IGameItemPreviewService.h"

namespace Game::Shop::World {

using Platform::Async::Task;
using Platform::Engine::GameObject;

void ShopItemTemplate::OnConstruct() {
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _purchases = Resolver().Resolve<IInGameShopItemPurchaseService>();
    _previews = Resolver().Resolve<Game::World::IGameItemPreviewService>();
    if (buyButton) buyButton->GetOnClick().AddListener([this] { OnBuyClick(); });
}

std::vector<Platform::Bus::Subscription> ShopItemTemplate::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // The event's content is not read: any change of the player's items may alter the purchasing
    // status, so the tile asks for it afresh.
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<PlayerItemsChangedEventArgs>>()->Subscribe(
        [this](const PlayerItemsChangedEventArgs&) { Repaint(); }));
    return subscriptions;
}

void ShopItemTemplate::OnDestroy() {
    // The preview source belongs to this tile, so it goes before the base class tears down.
    DropPreviewSource();
    CompositeSubscriberComponent::OnDestroy();
}

void ShopItemTemplate::Repaint(std::shared_ptr<BaseInGameShopItem> item, float bonusPercent, float itemImageScale,
                               Platform::Engine::Vector2 itemImageOffset,
                               const Platform::Engine::Object* previewsOwner) {
    DataContext = std::move(item);
    _bonusPercent = bonusPercent;
    _itemImageScale = itemImageScale;
    _itemImageOffset = itemImageOffset;
    _previewsOwner = previewsOwner;
    Repaint();
}

void ShopItemTemplate::Repaint() {
    // A tile not given an item yet (a template's first injection) shows nothing.
    if (!DataContext) return;
    const BaseInGameShopItem* item = DataContext.get();
    ShowState(_purchases ? _purchases->GetItemPurchasingStatus(item) : ItemPurchaseStatus::None);
    const std::int32_t amount = BaseInGameShopItem::GetPurchaseAmount(item);
    // A single piece shows no number: an amount of 1 gives a blank text, 5 gives "5".
    if (amountText) amountText->SetText(amount == 1 ? std::string() : std::to_string(amount));
    if (priceText) priceText->SetText(std::to_string(item->Price));
    RepaintIcon();
    const bool hasBonus = _bonusPercent > 0.0f;
    if (bonusText) {
        // The label is switched both ways, because a reused tile may still show the bonus of its
        // former item. A bonus of 25 reads "Bonus +25%"; zero or less hides the label.
        Game::UI::UIComponentExtension::SetActiveIfChanged(&bonusText->GetGameObject(), hasBonus);
        if (hasBonus) bonusText->SetText(Base::Utils::CompositeFormat::Format("Bonus +{0:F0}%", _bonusPercent));
    }
    const ShopOfferType offer = BaseInGameShopItem::GetOfferType(item);
    Game::UI::UIComponentExtension::SetActiveIfChanged(hotTag, offer == ShopOfferType::Hot);
    Game::UI::UIComponentExtension::SetActiveIfChanged(bestTag, offer == ShopOfferType::Best);
}

void ShopItemTemplate::RepaintIcon() {
    if (!iconImage) return;
    const auto* provider = dynamic_cast<const IIconProvider*>(DataContext.get());
    if (provider) {
        // A reused tile may still hold the picture and source object of an earlier item that
        // needed a preview; both are let go before the icon is set.
        _previewImage.reset();
        DropPreviewSource();
        iconImage->SetSprite(provider->Icon());
    } else {
        _previewImage = _previews ? _previews->GetPreviewImage(_previewsOwner, PreviewSource(), true) : nullptr;
        // The UI draws sprites of its own textures; a preview drawn into an unreadable
        // texture keeps its pixels with the renderer, so the tile holds the picture and
        // shows no sprite of another item meanwhile.
        iconImage->SetSprite(nullptr);
    }
    Platform::Engine::Transform& icon = iconImage->GetTransform();
    icon.SetLocalScale({_itemImageScale, _itemImageScale, 0.0f});
    if (auto* rect = iconImage->GetGameObject().GetComponent<Platform::Ui::RectTransform>())
        rect->SetAnchoredPosition(_itemImageOffset);
}

// Returns the object the preview is rendered from, building it on first use and again when the
// item changes. Repaints of the same item get the same object back. The result is null when the
// item has no preview template or the tile is in no scene.
GameObject* ShopItemTemplate::PreviewSource() {
    const BaseInGameShopItem* item = DataContext.get();
    if (_previewSourceItem == item && _previewSource) return _previewSource.Get();
    DropPreviewSource();
    const SceneObjectTemplate& preview = item->GetPreview();
    Platform::Engine::Scene* scene = GetGameObject().GetScene();
    if (!preview || !scene) return nullptr;
    GameObject& holder = scene->CreateGameObject("PreviewSource", &GetTransform());
    // Switched off before the preview is built under it, so that the new object is never active in
    // the scene, not even while it is being made.
    holder.SetActive(false);
    _previewSource = &preview(holder.GetTransform());
    _previewSourceItem = item;
    return _previewSource.Get();
}

void ShopItemTemplate::DropPreviewSource() {
    if (GameObject* source = _previewSource.Get()) {
        // Destroying the holder takes the source with it. This relies on the template hanging its
        // object directly under the holder it was given; with a deeper parent the holder would
        // stay behind.
        if (Platform::Engine::Transform* holder = source->GetTransform().GetParent())
            GameObject::Destroy(holder->GetGameObject());
    }
    _previewSource = nullptr;
    // Cleared together with the handle, as PreviewSource trusts the pair only when both match.
    _previewSourceItem = nullptr;
}

void ShopItemTemplate::ShowState(ItemPurchaseStatus state) {
    // Each entry sets its own objects on or off, so an object listed under two states ends up as
    // the later entry says.
    for (const auto& [status, objects] : statesViews) {
        for (GameObject* object : objects) {
            if (object) Game::UI::UIComponentExtension::SetActiveIfChanged(object, status == state);
        }
    }
}

void ShopItemTemplate::OnPointerUp(Platform::Ui::PointerEventData& eventData) {
    if (eventData.button == Platform::Ui::PointerEventData::InputButton::Left) OnBuyClick();
}

void ShopItemTemplate::OnBuyClick() {
    if (!DataContext || !_purchases) return;
    // The status is asked again at the click instead of being read from the picture. Anything but
    // None, such as a purchase under way, ends the click here.
    if (_purchases->GetItemPurchasingStatus(DataContext.get()) != ItemPurchaseStatus::None) return;
    // Painted before the order starts, so the tile answers the click at once; BuyAsync replaces it
    // with the service's status.
    ShowState(ItemPurchaseStatus::Purchasing);
    // BuyAsync is static and gets a handle and shared pointers, not the bare tile, since the
    // pool's owner may destroy the tile during the wait.
    BuyAsync(this, DataContext, _purchases, _notifications).Forget();
}

Task<void> ShopItemTemplate::BuyAsync(Platform::Engine::ObjectHandle<ShopItemTemplate> self,
                                      std::shared_ptr<BaseInGameShopItem> item,
                                      std::shared_ptr<IInGameShopItemPurchaseService> purchases,
                                      std::shared_ptr<Game::UI::INotificationService> notifications) {
    // Empty means success. A refusal without an error text still sets an empty string, so it is
    // reported too.
    std::optional<std::string> failure;
    try {
        Task<Base::Results::APIResponse<>> buying = purchases->TryPurchaseItemAsync(item, std::nullopt);
        const Base::Results::APIResponse<> response = co_await buying;
        if (!response.Success()) failure = response.Error().value_or(std::string());
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
        // The exception's details go to the log, and the player reads this fixed text.
        failure = std::string("The purchase failed.");
    }
    if (failure && notifications) notifications->Error(*failure, Game::UI::NotificationFlags::All, std::nullopt);
    // The tile may have gone with its shop, or been given another item meanwhile: that
    // one paints its own state.
    ShopItemTemplate* tile = self.Get();
    // For example, a tile that started buying item A and was repainted with item B keeps B's state
    // when A's answer arrives; the notification above has been sent either way.
    if (!tile || tile->DataContext != item) co_return;
    // Read from the service instead of assumed from the response, so after a failure the tile also
    // leaves the state painted at the click for the one the service reports.
    tile->ShowState(purchases->GetItemPurchasingStatus(item.get()));
}

}  // namespace Game::Shop::World
