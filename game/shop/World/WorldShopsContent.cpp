/*
 * Builds by code the shop window, its item tiles and the pet-food shopkeeper. The window's parts
 * are created first and then wired into a ShopPopup, which later finds the shopkeeper's tab by its
 * index. Tiles are not made with the window: the list receives a function that builds one under a
 * given parent. On the world side, the configuration's goods become the data hung on the
 * character, which ShopPopup reads when the character is clicked. Positions are fixed numbers that
 * depend on each other, so changing one size can move its neighbours or make them overlap.
 */
#include "game/shop/World/WorldShopsContent.h"

#include <string>
#include <utility>

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/World/ItemsShopNpc.h"
#include "game/shop/World/ItemsShopView.h"
#include "game/shop/World/NpcAnimator.h"
#include "game/shop/World/ShopItemTemplate.h"
#include "game/shop/World/ShopPopup.h"
#include "game/shop/World/WorldShopsConfig.h"
#include "game/shop/api/ShopItems.h"
#include "game/ui/api/PopupAnimationConfig.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/UIPopupCloser.h"

namespace Game::Shop::World {

namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;
using Platform::Ui::UIObjects;
using Looks = Game::Hud::HudLooks;

// The window on the 1920 x 1080 canvas, in its units, placed from its top-left corner:
// the title and the close button, the tab row under them, the list below.
constexpr Vector2 WindowSize{1240.0f, 760.0f};
constexpr float WindowRadius = 28.0f;
constexpr float Padding = 40.0f;
constexpr float Gap = 16.0f;
constexpr float TitleSize = 40.0f;
constexpr float BodySize = 26.0f;
constexpr float ControlRadius = 14.0f;
constexpr Vector2 CloseSize{56.0f, 56.0f};
constexpr Vector2 TabSize{200.0f, 56.0f};
// The tab row starts at 108 and is 56 high, so it ends at 164 and leaves 28 free above the list.
// The row's 108 is written in BuildShopPopup and must move together with this value.
constexpr float ListTop = 192.0f;
// This comes to 1160 x 528. A 480 high tile fits with 24 to spare above and below; three tiles
// take 3 * 300 + 2 * 40 = 980 of the width, while four would need 1320.
constexpr Vector2 ListSize{WindowSize.x - 2.0f * Padding, WindowSize.y - ListTop - Padding};

// A tile: tags over the top corners, the picture in the middle, the amount under it, and
// the buy button with the price along the bottom.
constexpr Vector2 TileSize{300.0f, 480.0f};
constexpr float TileSpacing = 40.0f;
constexpr float PictureSize = 180.0f;
constexpr Vector2 TagSize{100.0f, 40.0f};
constexpr Vector2 BuySize{TileSize.x - 40.0f, 72.0f};

// The in-game shops' tabs before the shopkeeper's own; the world popup shows only its own.
constexpr const char* OtherShopTabs[] = {"Avatars", "Tower Effects", "Pet Food", "Pets"};
// Runs parallel to OtherShopTabs: one loop, bounded by the titles, indexes both arrays, so they
// need the same length and order.
constexpr InGameShopType OtherShopTypes[] = {InGameShopType::Avatars, InGameShopType::TowerEffects,
                                             InGameShopType::PetFood, InGameShopType::Pets};

constexpr Color TabOff{0.2f, 0.25f, 0.36f, 1.0f};
constexpr Color Inset{0.08f, 0.1f, 0.16f, 1.0f};
constexpr Color BuyLook{0.3f, 0.72f, 0.4f, 1.0f};
constexpr Color HotLook{0.95f, 0.35f, 0.25f, 1.0f};
constexpr Color BestLook{0.62f, 0.42f, 0.98f, 1.0f};
constexpr Color ShopkeeperBody{0.85f, 0.45f, 0.15f, 1.0f};

using Widgets::Caption;
using Widgets::Placed;
using Widgets::Plate;

Platform::Ui::Label* Text(RectTransform& rect, const std::string& text, float size, Color color,
                          TextAnchor alignment = TextAnchor::MiddleCenter) {
    return Widgets::Text(rect, text, size, alignment, color);
}

// Puts the button, its click sound and its plate on one object. The plate is the button's target
// graphic, and the caption is the label that a tile later looks up to write its price in.
Platform::Ui::Button* AddButton(RectTransform& rect, Color look, const std::string& caption) {
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    button->SetTargetGraphic(Plate(rect, ControlRadius, look));
    Caption(rect, caption, BodySize, Looks::DarkText);
    return button;
}

Platform::Ui::Toggle* AddTab(RectTransform& row, const char* name, Vector2 at, const std::string& caption) {
    return Widgets::AddTab(row, name, at, TabSize, ControlRadius, TabOff, caption, BodySize);
}

// The tag's plate does not take the pointer, so it does not keep a press from the tile's plate
// beneath it.
GameObject& Tag(RectTransform& tile, const char* name, Vector2 at, Color look, const std::string& caption) {
    RectTransform& rect = Placed(tile, name, at, TagSize);
    Plate(rect, ControlRadius, look)->SetRaycastTarget(false);
    Caption(rect, caption, 22.0f, Looks::Text);
    return rect.GetGameObject();
}

}  // namespace

// Returns plain pointers into the objects built here, good only while those objects live.
WorldShopsContent::Popup WorldShopsContent::BuildShopPopup(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    Popup built;
    built.Window = &Game::UI::PopupContent::BuildPopup(canvas, "WorldShop", std::move(animation), WindowSize);
    GameObject& root = built.Window->GetGameObject();
    RectTransform& view = Game::UI::PopupContent::View(*built.Window);
    view.GetGameObject().GetComponent<Platform::Ui::Image>()->SetSprite(
        Looks::RoundedPanel(WindowSize, WindowRadius, Color::White()));

    // The title is 1240 - 80 - 56 - 16 = 1088 wide and ends at 1128, one gap before the close
    // button at 1144.
    Text(Placed(view, "Title", {Padding, 28.0f}, {WindowSize.x - 2.0f * Padding - CloseSize.x - Gap, 60.0f}), "Shop",
         TitleSize, Looks::Text, TextAnchor::MiddleLeft);
    built.CloseButton =
        AddButton(Placed(view, "Close", {WindowSize.x - Padding - CloseSize.x, 30.0f}, CloseSize), Looks::Field, "✕");

    RectTransform& row = Placed(view, "Tabs", {Padding, 108.0f}, {WindowSize.x - 2.0f * Padding, TabSize.y});
    RectTransform& list = Placed(view, "ItemsPage", {Padding, ListTop}, ListSize);
    Plate(list, ControlRadius, Inset)->SetRaycastTarget(false);
    RectTransform& container = UIObjects::Create("Items", list);
    UIObjects::Stretch(container);
    auto* layout = container.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout->SetSpacing(TileSpacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // With neither expansion nor size control the layout only places the tiles: each keeps the
    // size BuildShopItemTile gives it, and a short list stays together in the centre.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);

    auto* items = list.GetGameObject().AddComponent<ItemsShopView>();
    items->itemsContainer = &container;
    // Captures nothing, so the list can call it at any time after this function has returned. A
    // parent without a RectTransform yields null instead of a tile.
    items->itemTemplate = [](Platform::Engine::Transform& parent) -> ShopItemTemplate* {
        auto* rect = parent.GetGameObject().GetComponent<RectTransform>();
        return rect ? &BuildShopItemTile(*rect) : nullptr;
    };
    built.Items = items;

    built.Shop = root.AddComponent<ShopPopup>();
    built.Shop->popup = built.Window;
    built.Shop->itemsShopView = items;
    // Each step is 200 + 16 = 216, which puts these tabs at 0, 216, 432 and 648. They are hidden,
    // yet they must be in the list to hold indices 0 to 3.
    for (std::size_t i = 0; i < std::size(OtherShopTabs); ++i) {
        Platform::Ui::Toggle* toggle =
            AddTab(row, OtherShopTabs[i], {static_cast<float>(i) * (TabSize.x + Gap), 0.0f}, OtherShopTabs[i]);
        // Those shops' pages are the shop screens'; here their places stay empty.
        toggle->GetGameObject().SetActive(false);
        built.Tabs.push_back(toggle);
        built.Shop->tabs.push_back({toggle, OtherShopTypes[i], nullptr, nullptr});
    }
    // The shopkeeper's tab, first in the row as the only one shown; its title is the
    // shop's name, written when a shopkeeper opens the window.
    Platform::Ui::Toggle* own = AddTab(row, "ShopkeeperTab", {0.0f, 0.0f}, "Shop");
    // Marks the tab as chosen without calling its change listeners, as nothing is being switched
    // while the window is built.
    own->SetIsOnWithoutNotify(true);
    built.Tabs.push_back(own);
    // Lands at index 4 after the four hidden tabs, which is what ShopPopup::ShopNameTabIndex
    // expects; a tab added to or taken from OtherShopTabs needs that constant changed too. PetFood
    // now stands in the list twice, at index 2 without a page and here with one, so the type alone
    // does not tell the two apart.
    built.Shop->tabs.push_back({own, InGameShopType::PetFood, &list.GetGameObject(), items});

    Platform::Ui::Button* close = built.CloseButton;
    // The listener copies this pointer; a reference to the local result would dangle once the
    // function returns.
    ShopPopup* shop = built.Shop;
    close->GetOnClick().AddListener([shop] { shop->OnPopupClose(); });
    // On the dimmer, which takes the pointer only while the window shows: a click around it
    // and the close key put it away too.
    auto* closer = built.Window->background.Get()->GetGameObject().AddComponent<Game::UI::UIPopupCloser>();
    closer->popup = built.Window;

    // Comes after the fields, tabs and listeners are set, so whatever activation starts finds them
    // wired.
    root.SetActive(true);
    // Behind what the canvas holds already: the window comes to the front when it opens.
    root.GetTransform().SetAsFirstSibling();
    return built;
}

// Leaves the texts empty and sets no item: a tile shows real values only after a Repaint. From the
// top, the picture spans 70 to 250, the amount 262 to 318 and the buy button 388 to 460 of the
// tile's 480.
ShopItemTemplate& WorldShopsContent::BuildShopItemTile(RectTransform& parent) {
    RectTransform& root = UIObjects::Create("WorldShopItem", parent);
    root.SetSizeDelta(TileSize);
    // The plate takes the pointer, so that a release anywhere on the tile buys.
    Plate(root, WindowRadius, Inset);
    auto* tile = root.GetGameObject().AddComponent<ShopItemTemplate>();

    // Both tags sit on the same spot, which works because an item has a single offer type at a
    // time.
    tile->hotTag = &Tag(root, "HotTag", {12.0f, 12.0f}, HotLook, "Hot");
    tile->bestTag = &Tag(root, "BestTag", {12.0f, 12.0f}, BestLook, "Best");
    // Starts at 300 - 12 - 160 = 128, which leaves 16 after a tag ending at 12 + 100 = 112.
    RectTransform& bonus = Placed(root, "Bonus", {TileSize.x - 12.0f - 160.0f, 12.0f}, {160.0f, TagSize.y});
    tile->bonusText = Text(bonus, "", 22.0f, Looks::Refill);

    RectTransform& frame =
        Placed(root, "PictureFrame", {(TileSize.x - PictureSize) / 2.0f, 70.0f}, {PictureSize, PictureSize});
    RectTransform& icon = UIObjects::Create("Icon", frame);
    UIObjects::Stretch(icon);
    tile->iconImage = icon.GetGameObject().AddComponent<Platform::Ui::Image>();
    tile->iconImage->SetRaycastTarget(false);
    tile->amountText = Text(Placed(root, "Amount", {20.0f, 70.0f + PictureSize + 12.0f}, {TileSize.x - 40.0f, 56.0f}),
                            "", 40.0f, Looks::Text);

    const Vector2 buyAt{20.0f, TileSize.y - BuySize.y - 20.0f};
    RectTransform& buyRect = Placed(root, "Buy", buyAt, BuySize);
    tile->buyButton = AddButton(buyRect, BuyLook, "");
    // The price is written in the button's own caption, so this lookup has to follow AddButton.
    tile->priceText = buyRect.GetGameObject().GetComponentInChildren<Platform::Ui::Label>(true);
    RectTransform& buying = Placed(root, "Buying", buyAt, BuySize);
    Text(buying, "Buying...", BodySize, Looks::QuietText);
    RectTransform& owned = Placed(root, "Owned", buyAt, BuySize);
    tile->checkmarkImage = owned.GetGameObject().AddComponent<Platform::Ui::Image>();
    tile->checkmarkImage->SetSprite(Looks::Circle(BuyLook));
    tile->checkmarkImage->SetRaycastTarget(false);
    Caption(owned, "✓", 40.0f, Looks::Text);
    // The three views share one rectangle, so only one of them should be active at a time. A new
    // purchase status needs its own entry here to have anything to show.
    tile->statesViews = {{ItemPurchaseStatus::None, {&buyRect.GetGameObject()}},
                         {ItemPurchaseStatus::Purchasing, {&buying.GetGameObject()}},
                         {ItemPurchaseStatus::Purchased, {&owned.GetGameObject()}}};
    // Together with the buy button left active, this starts the tile in the look of status None.
    buying.GetGameObject().SetActive(false);
    owned.GetGameObject().SetActive(false);
    return *tile;
}

std::vector<GameObject*> WorldShopsContent::Build(Platform::Engine::Scene& scene, Platform::Engine::Vector3 ownTower,
                                                  const WorldShopsConfig& config,
                                                  const MakeInteractable& makeInteractable) {
    ItemsShopNpc& petFood = BuildPetFoodShopkeeper(scene, ownTower + PetFoodShopkeeperOffset, config);
    GameObject& object = petFood.GetGameObject();
    // An empty std::function throws when called, so it is tested first; the character is built and
    // returned either way.
    if (makeInteractable) {
        makeInteractable(object);
    } else {
        // Without it no pointer call-back of the character is published: it stands, but
        // neither reacts nor opens its shop.
        Platform::Log::Debug::LogWarning(
            "WorldShopsContent: the shopkeepers are not made interactable; no click opens their shops", &object);
    }
    return {&object};
}

// The position is where the feet stand, not the middle of the body. The configuration is only
// read: the goods are turned into new item objects, so each call makes a shopkeeper with its own
// data.
ItemsShopNpc& WorldShopsContent::BuildPetFoodShopkeeper(Platform::Engine::Scene& scene,
                                                        Platform::Engine::Vector3 position,
                                                        const WorldShopsConfig& config) {
    const PetFoodShopEntry& entry = config.PetFoodShop;
    GameObject& object = scene.CreateGameObject("PetFoodShopkeeper");
    object.GetTransform().SetPosition(position);
    Platform::Character::CharacterFigure::Build(object, ShopkeeperBody);
    // A standing body's height: the world camera's pointer finds the character by it.
    auto* body = object.AddComponent<Platform::Physics::CapsuleCollider>();
    // The centre at 0.9 is half the height of 1.8, so the capsule runs from the ground at the
    // object's position up to 1.8. Change height and centre together, or it sinks or floats.
    body->SetRadius(0.45f);
    body->SetHeight(1.8f);
    body->SetCenter({0.0f, 0.9f, 0.0f});
    object.AddComponent<NpcAnimator>();

    auto* npc = object.AddComponent<ItemsShopNpc>();
    npc->ShopName = entry.ShopName;
    npc->ItemImageScale = entry.ItemImageScale;
    auto data = entry.CreateNpcData();
    // Pet food's picture is its currency's mark, as the counters show it.
    const auto icon = Looks::Circle(Looks::PetFood);
    // The catalogue entries hold no picture, so it is added here. The list keeps items by their
    // base type, hence the cast to reach IconSprite; all the packs share one sprite.
    for (const auto& item : data->StoreItems) {
        if (auto* food = dynamic_cast<PetFoodShopItem*>(item.get())) food->IconSprite = icon;
    }
    // Hands the data over last, as the move empties the local pointer that the loop above still
    // needs.
    npc->Data = std::move(data);
    return *npc;
}

}  // namespace Game::Shop::World
