/*
 * Builds the menu's widgets under the HUD and connects them to a PetActionsMenu component. The
 * component sits on an outer holder and the visible panel is its child, so hiding the panel does
 * not switch off the component's own object. Buttons are made first, then the price labels inside
 * them, and the finished parts are stored in the menu's handles at the end.
 */
#include "game/pets/Menu/PetActionsMenuContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/hud/api/Display/WindowWidgets.h"
#include "game/pets/Menu/PetActionsMenu.h"

namespace Game::Pets {

namespace {

constexpr float Margin = 8.0f;
// Margins at the left, in the middle and at the right leave (300 - 3 * 8) / 2 = 138 for each
// button.
constexpr float ButtonWidth = (PetActionsMenuContent::Width - 3.0f * Margin) / 2.0f;
constexpr float ButtonHeight = PetActionsMenuContent::Height - 2.0f * Margin;
constexpr float PriceSize = 20.0f;

// Relies on the button having a child named exactly "Caption"; without one the result is null.
Platform::Ui::Label* CaptionOf(Platform::Ui::RectTransform& button) {
    Platform::Engine::Transform* caption = button.GetGameObject().GetTransform().Find("Caption");
    return caption ? caption->GetGameObject().GetComponent<Platform::Ui::Label>() : nullptr;
}

}  // namespace

PetActionsMenu& PetActionsMenuContent::Build(Platform::Ui::RectTransform& hud, const PetLocalizationConfig& texts) {
    Platform::Ui::RectTransform& holder = Platform::Ui::UIObjects::Create(ObjectName, hud);
    auto* menu = holder.GetGameObject().AddComponent<PetActionsMenu>();
    Platform::Ui::RectTransform& root =
        Platform::Ui::UIObjects::CreateFromTopLeft("Panel", holder, {0.0f, 0.0f}, {Width, Height});
    Game::Hud::Widgets::Plate(root, Game::Hud::HudLooks::Panel);
    Platform::Ui::Button* tame =
        Game::Hud::Widgets::AddButton(root, "TameButton", {Margin, Margin}, {ButtonWidth, ButtonHeight},
                                      Game::Hud::HudLooks::Coin, texts.TameButtonContent.GetValue());
    // Starts at 2 * 8 + 138 = 154 and ends at 292, one margin short of the panel's right edge.
    Platform::Ui::Button* feed = Game::Hud::Widgets::AddButton(
        root, "FeedButton", {2.0f * Margin + ButtonWidth, Margin}, {ButtonWidth, ButtonHeight},
        Game::Hud::HudLooks::PetFood, texts.FeedButtonContent.GetValue());
    // The price under each caption.
    const Platform::Engine::Vector2 priceAt{0.0f, ButtonHeight - PriceSize - Margin};
    // The price starts at 80 - 20 - 8 = 52 and is 28 high, so it ends at the button's lower edge,
    // 80.
    const Platform::Engine::Vector2 priceSize{ButtonWidth, PriceSize + Margin};
    Platform::Ui::RectTransform& tameRect = *tame->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    Platform::Ui::RectTransform& feedRect = *feed->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    menu->tamePriceTxt = Game::Hud::Widgets::Text(tameRect, "Price", priceAt, priceSize, "0", PriceSize,
                                                  Platform::Ui::TextAnchor::MiddleCenter);
    menu->feedPriceTxt = Game::Hud::Widgets::Text(feedRect, "Price", priceAt, priceSize, "0", PriceSize,
                                                  Platform::Ui::TextAnchor::MiddleCenter);
    menu->tameCaptionTxt = CaptionOf(tameRect);
    menu->feedCaptionTxt = CaptionOf(feedRect);
    menu->petActionsMenu = &root.GetGameObject();
    // OnConstruct adds the click listeners through these two handles and skips an empty one, so
    // both must be set before it runs.
    menu->tameButton = tame;
    menu->feedButton = feed;
    menu->animationConfig = std::make_shared<Game::UI::PopupAnimationConfig>();
    return *menu;
}

}  // namespace Game::Pets
