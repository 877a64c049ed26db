/*
 * Opens the shop window when the left button clicks a world character that carries shop data, and
 * drops the window's previews when it goes away. A click arrives as a published interaction, is
 * narrowed down check by check to a character with goods, and then sets the title, the list and
 * the window in that order. The popup passes its own address to the list as the owner of the
 * previews and clears them under the same address, so the two must stay equal.
 */
#include "game/shop/World/ShopPopup.h"

#include <string>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Toggle.h"
#include "game/shop/World/ItemsShopNpc.h"
#include "game/shop/World/ItemsShopView.h"
#include "game/world/api/IGameItemPreviewService.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"

namespace Game::Shop::World {

using Game::World::WorldElementInputInteractionEventArgs;
using Game::World::WorldElementInputInteractionType;

void ShopPopup::OnConstruct() {
    InGameItemsShopPopup::OnConstruct();
    _previews = Resolver().Resolve<Game::World::IGameItemPreviewService>();
}

std::vector<Platform::Bus::Subscription> ShopPopup::SubscribeToEvents() {
    // Only world interactions: unlike the other item shops, a purchase does not close it.
    std::vector<Platform::Bus::Subscription> subscriptions;
    // Without a publisher the list stays empty: the popup still exists and can close, but no click
    // reaches it.
    auto interactions = Resolver().TryResolve<Platform::Bus::ISubscriber<WorldElementInputInteractionEventArgs>>();
    if (!interactions) {
        Platform::Log::Debug::LogWarning("ShopPopup: no world interactions are published; no shopkeeper opens a shop",
                                         this);
        return subscriptions;
    }
    // The handler holds a bare pointer to this popup, so the subscription must end before the
    // popup does.
    subscriptions.push_back(interactions->Subscribe(
        [this](const WorldElementInputInteractionEventArgs& args) { OnWorldElementInteraction(args); }));
    return subscriptions;
}

void ShopPopup::OnWorldElementInteraction(const WorldElementInputInteractionEventArgs& args) {
    if (args.InteractionType() != WorldElementInputInteractionType::PointerClick) return;
    if (args.PointerData().button != Platform::Ui::PointerEventData::InputButton::Left) return;
    Platform::Engine::GameObject* sceneObject = args.WorldElement().SceneObject();
    const auto* npc = sceneObject ? sceneObject->GetComponent<ItemsShopNpc>() : nullptr;
    if (!npc) return;
    // The cast gives null both for a character without data and for data of another kind; either
    // way the click is ignored and the window stays as it was.
    const auto data = std::dynamic_pointer_cast<const ItemsShopNpcData>(npc->Data);
    if (!data) return;
    WriteShopName(npc->ShopName);
    if (itemsShopView) itemsShopView->Repaint(data->StoreItems, npc->ItemImageScale, npc->ItemImageOffset, this);
    if (popup) popup->Toggle(true);
}

void ShopPopup::WriteShopName(const std::string& shopName) {
    Platform::Ui::Label* title = nullptr;
    // The size must be above the index: with index 4 the row needs at least five tabs, and the
    // fifth must have a toggle.
    if (tabs.size() > ShopNameTabIndex && tabs[ShopNameTabIndex].Toggle) {
        title = tabs[ShopNameTabIndex].Toggle->GetGameObject().GetComponentInChildren<Platform::Ui::Label>(true);
    }
    // A missing title costs only the name: the caller goes on to fill the list and open the
    // window.
    if (!title) {
        Platform::Log::Debug::LogWarning(
            fmt::format("ShopPopup: the shop's name \"{}\" has no tab title to go in: tab {} is missing or has no text "
                        "({} tabs)",
                        shopName, ShopNameTabIndex, tabs.size()),
            this);
        return;
    }
    title->SetText(shopName);
}

void ShopPopup::OnPopupClose() {
    if (popup) popup->Toggle(false);
    if (_previews) _previews->ClearPreviews(this);
}

void ShopPopup::OnWindowHidden() {
    InGameItemsShopPopup::OnWindowHidden();
    // However the window is put away (its close button, the close key, a click around
    // it), the pictures it asked for are let go.
    if (_previews) _previews->ClearPreviews(this);
}

}  // namespace Game::Shop::World
