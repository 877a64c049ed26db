/*
 * Builds the reward widgets in code and wires their handles, leaving behaviour to the components
 * it attaches. The dialog builder does not create currency displays itself: it hands
 * BuildRewardDisplay to the popup, whose pool calls it when it needs another display. Handles are
 * set here, while services reach the components through injection, which has to follow before they
 * are used. Positions are measured from the parent's top left corner, with y growing downwards.
 */
#include "game/questions/Rewards/McqRewardsContent.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/hud/api/Display/WindowWidgets.h"
#include "game/questions/Rewards/McqLevelMasteredService.h"
#include "game/questions/Rewards/McqRewardDisplay.h"
#include "game/questions/Rewards/McqRewardsPopup.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/UIPopupCloser.h"

namespace Game::Questions {

namespace {

namespace Widgets = Game::Hud::Widgets;

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;
using Platform::Ui::UIObjects;
using Looks = Game::Hud::HudLooks;
using Currency = Game::Economy::GameCurrencyType;

constexpr Vector2 ViewSize{640.0f, 420.0f};
constexpr float Padding = 40.0f;
// 640 less a padding of 40 on either side leaves 560 for the title, the description and the row of
// displays.
constexpr float Width = ViewSize.x - 2.0f * Padding;
constexpr Vector2 DisplaySize{180.0f, 64.0f};
constexpr float IconSize = 48.0f;
// Colours the lock picture, and its alpha of 0.6 is also the fade that Dimmed gives to locked
// amounts.
constexpr Color Locked{0.55f, 0.6f, 0.7f, 0.6f};

// Keeps red, green and blue and replaces the alpha, so a locked amount has the same hue as an
// unlocked one.
Color Dimmed(Color color) { return {color.r, color.g, color.b, Locked.a}; }

// Renames the very sprite it is given, not a copy, so it expects a non-null sprite that no one
// else knows by another name.
std::shared_ptr<Platform::Ui::Sprite> Named(std::shared_ptr<Platform::Ui::Sprite> sprite, const char* name) {
    sprite->SetName(name);
    return sprite;
}

}  // namespace

// Returns null, with nothing created, when the parent has no RectTransform; the popup's pool turns
// that into an exception. The display comes back wired but not injected, and its tooltip and
// localization stay null until the caller does that.
McqRewardDisplay* McqRewardsContent::BuildRewardDisplay(Platform::Engine::Transform& parent) {
    auto* parentRect = parent.GetGameObject().GetComponent<RectTransform>();
    if (parentRect == nullptr) return nullptr;
    RectTransform& rect = UIObjects::CreateFromTopLeft("McqRewardDisplay", *parentRect, {0.0f, 0.0f}, DisplaySize);
    auto* layout = rect.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    // The row's layout group controls its children's size, so the display has to state its 180 by
    // 64 as a preferred size to keep it there.
    layout->SetPreferredWidth(DisplaySize.x);
    layout->SetPreferredHeight(DisplaySize.y);
    auto* display = rect.GetGameObject().AddComponent<McqRewardDisplay>();
    // The pictures carry their currency's colour; the display only sets their alpha.
    display->displayIcons = {
        {Currency::Coin, Named(Looks::Circle(Looks::Coin), "mcq-reward-coin"), Looks::Text, Dimmed(Looks::Text)},
        {Currency::Diamond, Named(Looks::DiamondShape(Looks::Diamond), "mcq-reward-diamond"), Looks::Text,
         Dimmed(Looks::Text)},
        {Currency::PetFood, Named(Looks::Circle(Looks::PetFood), "mcq-reward-pet-food"), Looks::Text,
         Dimmed(Looks::Text)},
    };
    // Centred vertically: (64 - 48) / 2 puts the icon 8 below the top edge.
    RectTransform& iconRect =
        UIObjects::CreateFromTopLeft("Icon", rect, {0.0f, (DisplaySize.y - IconSize) / 2.0f}, {IconSize, IconSize});
    auto* icon = iconRect.GetGameObject().AddComponent<Platform::Ui::Image>();
    icon->SetRaycastTarget(false);
    display->icon = icon;
    // The amount starts at 48 + 12 = 60, a gap of 12 after the icon, and takes the remaining 120
    // of the width.
    display->amountText = Widgets::Text(rect, "Amount", {IconSize + 12.0f, 0.0f},
                                        {DisplaySize.x - IconSize - 12.0f, DisplaySize.y}, "", 32.0f);
    // Placed at (28, 36) with a size of 24, the lock ends at (52, 60) and so overhangs the icon's
    // lower right corner, which is at (48, 56), by 4 each way.
    RectTransform& lockRect =
        UIObjects::CreateFromTopLeft("LockedIcon", rect, {IconSize - 20.0f, DisplaySize.y - 28.0f}, {24.0f, 24.0f});
    auto* lock = lockRect.GetGameObject().AddComponent<Platform::Ui::Image>();
    lock->SetSprite(Looks::Circle(Locked));
    lock->SetRaycastTarget(false);
    display->lockedIcon = &lockRect.GetGameObject();
    // Hidden until a Repaint decides; each Repaint that finds a look for the currency sets this
    // state anew.
    lockRect.GetGameObject().SetActive(false);
    // The hover area is the display's whole rectangle.
    auto* hover = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    // Fully transparent: the image is there to catch the pointer, not to be seen, while the icon
    // and the lock leave raycasts alone.
    hover->SetColor(Color::Clear());
    display->tooltipListener = rect.GetGameObject().AddComponent<Game::UI::UITooltipListener>();
    return display;
}

McqRewardsPopup& McqRewardsContent::BuildRewardsPopup(RectTransform& canvas,
                                                      std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    Game::UI::UIPopup& popup =
        Game::UI::PopupContent::BuildPopup(canvas, "McqRewardsPopup", std::move(animation), ViewSize);
    RectTransform& view = Game::UI::PopupContent::View(popup);
    Platform::Engine::GameObject& root = popup.GetGameObject();
    auto* rewards = root.AddComponent<McqRewardsPopup>();
    rewards->popup = &popup;
    rewards->popupContainer = &view;

    Widgets::Text(view, "Title", {Padding, 30.0f}, {Width, 56.0f}, "Level mastered!", 40.0f, TextAnchor::MiddleCenter);
    // Starts empty because the popup writes the standard's name into it at each showing.
    rewards->descriptionText =
        Widgets::Text(view, "Description", {Padding, 100.0f}, {Width, 90.0f}, "", 26.0f, TextAnchor::MiddleCenter);

    RectTransform& row =
        UIObjects::CreateFromTopLeft("RewardDisplays", view, {Padding, 210.0f}, {Width, DisplaySize.y});
    auto* layout = row.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout->SetSpacing(24.0f);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // The group sizes the displays from their LayoutElement and, with expansion off, does not
    // stretch them over spare room. Two displays with the gap take 180 + 24 + 180 = 384 of the 560
    // and sit centred.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    rewards->rewardDisplayContainer = &row.GetTransform();
    // Stored as a function and called later with the row as parent, so the row starts without
    // displays.
    rewards->rewardDisplayTemplate = &McqRewardsContent::BuildRewardDisplay;

    constexpr Vector2 ButtonSize{240.0f, 60.0f};
    // Centred at (640 - 240) / 2 = 200; it ends at 380, which leaves 40 below it in the 420 high
    // window.
    Platform::Ui::Button* done = Widgets::AddButton(view, "Continue", {(ViewSize.x - ButtonSize.x) / 2.0f, 320.0f},
                                                    ButtonSize, Looks::Coin, "Continue");
    // On the dimmer, which takes the pointer only while the dialog shows.
    auto* closer = popup.background.Get()->GetGameObject().AddComponent<Game::UI::UIPopupCloser>();
    // The closer needs no link to McqRewardsPopup, which listens to this popup's onHide and ends
    // its showing from there.
    closer->popup = &popup;
    closer->closeButtons = {done};
    // Comes after the handles and close buttons are set, so code that runs on activation finds
    // them filled in.
    root.SetActive(true);
    return *rewards;
}

McqLevelMasteredService& McqRewardsContent::BuildLevelMasteredService(Platform::Engine::Scene& scene) {
    return *scene.CreateGameObject("McqLevelMasteredService").AddComponent<McqLevelMasteredService>();
}

}  // namespace Game::Questions
