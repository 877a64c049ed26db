/*
 * Gives the world shop tests a running popup, ways to click, and readers that turn the result into
 * plain values. WorldShopsParts makes the fakes and the options that register them, and
 * WorldShopsTest starts the program from those options, builds the popup and injects it. Clicks
 * take two routes: Click publishes an interaction event for a world object, while ClickOn sends
 * pointer input to a point on the canvas. Both let the engine settle before they return; Interact
 * alone does not.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIRuntime.h"
#include "game/shop/World/ItemsShopNpc.h"
#include "game/shop/World/ItemsShopView.h"
#include "game/shop/World/ShopItemTemplate.h"
#include "game/shop/World/ShopPopup.h"
#include "game/shop/World/WorldShopsContent.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/shop/api/ShopItems.h"
#include "game/shop/api/testing/FakeInGameShopItemPurchaseService.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/testing/LayoutBoxes.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"
#include "game/world/api/testing/FakeGameItemPreviewService.h"
#include "game/world/api/testing/FakeInteractableWorldElement.h"

namespace Game::Shop::World::Testing {

using Game::World::WorldElementInputInteractionEventArgs;
using Game::World::WorldElementInputInteractionType;
using Button = Platform::Ui::PointerEventData::InputButton;

// What the world shops' container is given; made before the program that registers it.
struct WorldShopsParts {
    // The test shares ownership of each fake with the container, so what the shop code does to the
    // registered instance can be read here directly.
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Game::Shop::Testing::FakeInGameShopItemPurchaseService> Purchases =
        std::make_shared<Game::Shop::Testing::FakeInGameShopItemPurchaseService>();
    std::shared_ptr<Game::World::Testing::FakeGameItemPreviewService> Previews =
        std::make_shared<Game::World::Testing::FakeGameItemPreviewService>();

    Game::UI::Testing::ProgramOptions Options() {
        Game::UI::Testing::ProgramOptions options;
        // Captures this, so the parts must still exist whenever the program calls Register. They
        // do, being a base of the test that owns the program.
        options.Register = [this](Platform::Di::ContainerBuilder& builder,
                                  const Platform::Bus::MessageBusOptions& bus) {
            // The world interactions' broker, as their module scope registers it.
            Platform::Bus::RegisterMessageBroker<WorldElementInputInteractionEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<PlayerItemsChangedEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<InGameShopItemPurchasedEventArgs>(builder, bus);
            // Registered under the interface, so code that resolves the service by its interface
            // receives the fake.
            builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
            builder.RegisterInstance(Purchases).As<IInGameShopItemPurchaseService>();
            builder.RegisterInstance(Previews).As<Game::World::IGameItemPreviewService>();
        };
        return options;
    }
};

// The world shop popup as the UI scene holds it, on the presentation program, with fake
// purchases and previews and every toast recorded; shopkeepers stand in its scene.
class WorldShopsTest : public WorldShopsParts, public ::testing::Test {
protected:
    static constexpr double Frame = 0.05;

    // WorldShopsParts is the first base and therefore complete before program is initialised. Were
    // the fakes members declared after program, Options would register pointers that are not yet
    // constructed.
    WorldShopsTest() : program(Options()) {
        // The canvas the window is laid out for.
        Platform::Ui::UIRuntime::Current().SetScreenSize({1920.0f, 1080.0f});
        popup = WorldShopsContent::BuildShopPopup(*program.canvasRect, Game::UI::PopupContent::WindowAnimation());
        program.container->InjectGameObject(popup.Window->GetGameObject());
        // Lets the engine run once after injection, so a test's first action does not fall into
        // the popup's own start-up.
        Settle();
    }

    // Twenty steps of 0.05 move the engine forward by 1.0 in total, which the tests rely on for
    // the window to finish opening or closing.
    void Settle() { program.engine.Steps(20, Frame); }

    static std::shared_ptr<PetFoodShopItem> Food(std::int32_t amount, std::int32_t price,
                                                 ShopOfferType offer = ShopOfferType::None) {
        auto item = std::make_shared<PetFoodShopItem>();
        // Food(10, 100) is named "10 for 100", which keeps items with different offers apart by
        // name.
        item->Name = std::to_string(amount) + " for " + std::to_string(price);
        item->Amount = amount;
        item->Price = price;
        item->OfferType = offer;
        return item;
    }

    // A shopkeeper in the scene selling the items.
    ItemsShopNpc& Shopkeeper(std::vector<std::shared_ptr<BaseInGameShopItem>> items,
                             const std::string& shopName = "Pet Food") {
        // Each call adds another shopkeeper and leaves earlier ones in the scene. The returned
        // reference points to a component of that scene object.
        Platform::Engine::GameObject& object = program.scene->CreateGameObject("Shopkeeper");
        auto* npc = object.AddComponent<ItemsShopNpc>();
        npc->ShopName = shopName;
        auto data = std::make_shared<ItemsShopNpcData>();
        // The order is kept as given, so a test can pass goods unsorted and see what the view
        // makes of them.
        data->StoreItems = std::move(items);
        npc->Data = std::move(data);
        return *npc;
    }

    void Interact(Platform::Engine::GameObject& object, WorldElementInputInteractionType type,
                  Button button = Button::Left) {
        // The event carries the address of this local element, which is valid only until the
        // method returns; a handler must not hold on to it.
        Game::World::Testing::FakeInteractableWorldElement element(&object);
        Platform::Ui::PointerEventData pointer;
        pointer.button = button;
        program.Publish(WorldElementInputInteractionEventArgs(type, &element, pointer));
    }
    void Click(Platform::Engine::GameObject& object, Button button = Button::Left) {
        Interact(object, WorldElementInputInteractionType::PointerClick, button);
        Settle();
    }

    // A press and a release of the primary button at a point of the canvas, as the window
    // delivers them to the event system.
    void ClickAt(Platform::Engine::Vector2 point, Button button = Button::Left) {
        // The move comes first so the press lands on the point; pressing and releasing there
        // without moving makes a click.
        program.inputModule->PointerMoved(0, point);
        program.inputModule->PointerPressed(0, button);
        program.inputModule->PointerReleased(0, button);
        Settle();
    }
    // For canvas objects only: the RectTransform is dereferenced unchecked. A box from x 100 to
    // 300 and y 40 to 80 gives (200, 60).
    static Platform::Engine::Vector2 Centre(const Platform::Engine::GameObject& object) {
        const auto box =
            Game::UI::Testing::BoxOf(object.GetName(), *object.GetComponent<Platform::Ui::RectTransform>());
        return {(box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f};
    }
    // The click goes to a point, not to the object, so a target covered at its centre by something
    // else does not get it.
    void ClickOn(const Platform::Engine::Component& target, Button button = Button::Left) {
        ClickAt(Centre(target.GetGameObject()), button);
    }

    std::vector<ShopItemTemplate*> Tiles() const { return popup.Items->ActiveTiles(); }
    static std::string Text(const Platform::Ui::Label* label) { return label ? label->GetText() : "<none>"; }
    // Null counts as not shown, and an inactive parent hides the object too, whatever its own flag
    // says.
    static bool Shown(const Platform::Engine::GameObject* object) { return object && object->IsActiveInHierarchy(); }
    // Which state's views the tile shows.
    static std::vector<ItemPurchaseStatus> StatesShown(const ShopItemTemplate& tile) {
        // Gets one entry per active object, so a state with two active views appears twice and a
        // tile showing none gives an empty list. Parents are not considered.
        std::vector<ItemPurchaseStatus> shown;
        for (const auto& [status, objects] : tile.statesViews) {
            for (const auto* object : objects) {
                if (object && object->IsActiveSelf()) shown.push_back(status);
            }
        }
        return shown;
    }

    // Declared before popup, so it is destroyed after it; the popup's pointers refer to objects in
    // this program's scene.
    Game::UI::Testing::PresentationProgram program;
    WorldShopsContent::Popup popup;
};

}  // namespace Game::Shop::World::Testing
