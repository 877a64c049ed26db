#pragma once

#include <memory>
#include <vector>

#include "game/shop/api/Fwd.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::Ui {
class Button;
class RectTransform;
class Toggle;
}  // namespace Platform::Ui

namespace Game::UI {
struct PopupAnimationConfig;
class UIDialog;
class UIPopup;
class UIPopupCloser;
}  // namespace Game::UI

namespace Game::Shop {

// The gift shop's share of the UI scene as an editor would have wired it. Nothing is
// injected here: the scene's container injects the tree when the scene loads.
class ShopScreensContent {
public:
    struct GiftShop {
        ShopUIManager* Manager = nullptr;
        Platform::Ui::Button* OpenButton = nullptr;
        ItemsStoreUI* Store = nullptr;
        Game::UI::UIPopup* Popup = nullptr;
        Platform::Ui::Button* CloseButton = nullptr;
        // On the popup's dimmer: the close button, the close key and a click around the
        // window hide the shop.
        Game::UI::UIPopupCloser* Closer = nullptr;
        Platform::Ui::Toggle* RobuxToggle = nullptr;
        Platform::Ui::Toggle* PrizesToggle = nullptr;
        RobuxShop* Robux = nullptr;
        LinkRobloxUsernamePanel* LinkPanel = nullptr;
        PrizesShop* Prizes = nullptr;
        ShopConfirmBuyPopup* Confirm = nullptr;
    };

    // Under the canvas: the button that opens the shop, the popup (a window centred over a
    // dimmer, laid out for the 1920 x 1080 canvas) with its title, close button, the Robux
    // tab (coin and diamond panels, the link panel, the instructions) and the prize tab
    // (filters and grid), the manager, and the confirmation over `dialog` (the message box
    // the dialogs' content builds).
    static GiftShop BuildGiftShop(Platform::Ui::RectTransform& canvas,
                                  std::shared_ptr<const Game::UI::PopupAnimationConfig> animation,
                                  Game::UI::UIDialog& dialog);
    // The gift shop's whole share of the UI scene: the shop over the canvas with the game's
    // plain popup animation, and a message box of its own for the confirmation. Returns the
    // roots the scene's injector must inject, in order.
    static std::vector<Platform::Engine::GameObject*> BuildGiftShopScene(
        Platform::Ui::RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
    // One cell of the prize grid, as the grid's template: name, picture, price, buy button.
    static ShopItemTemplate& BuildShopItemCell(Platform::Ui::RectTransform& parent);
};

}  // namespace Game::Shop
