/*
 * Builds the block popup's object tree in code and wires the widgets into the public fields that
 * the popup, the view and the learning row work with later. The layout is fixed: offsets count
 * from the parent's top left, and the bands inside the 520 by 430 panel are title, learning row,
 * rewards and filter toggles. Text that depends on a block is left unset here, since it comes with
 * a repaint. The root is activated at the very end, after the wiring is done.
 */
#include "game/tower/Popup/BlockPopupContent.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/ToggleGroup.h"
#include "Platform/Ui/UIObjects.h"
#include "game/startup/api/StartupEnums.h"
#include "game/tower/Popup/BlockLearningRow.h"
#include "game/tower/Popup/BlockPopup.h"
#include "game/tower/Popup/BlockPopupView.h"
#include "game/tower/Popup/CompletionFilterToggle.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"
#include "game/ui/api/UIPopup.h"

namespace Game::Tower {

namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

constexpr Vector2 ViewSize{520.0f, 430.0f};
// From the screen's right edge and from its middle, in canvas units.
constexpr float RightInset = 40.0f;
// ViewSize's 520 less a margin of 20 on each side; content placed at x 20 therefore ends at 500.
constexpr float Width = 480.0f;
constexpr float TextSize = 22.0f;
constexpr Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};

Platform::Ui::Label* Text(RectTransform& parent, const char* name, Vector2 at, Vector2 size,
                          float fontSize = TextSize) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, size);
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(TextColor);
    // Captions cover the whole button or toggle they sit on, so labels ignore raycasts and let the
    // click reach what lies beneath.
    label->SetRaycastTarget(false);
    label->SetRichText(true);
    return label;
}

// The name serves as both object name and visible caption. The caption takes 70 units and the
// amount runs from 75 to 150, the entry's full width. The display receives the pointers that its
// Show uses later.
Platform::Engine::GameObject& Reward(RectTransform& parent, const char* name, float x,
                                     BlockPopupRewardDisplay& display) {
    RectTransform& entry = UIObjects::CreateFromTopLeft(name, parent, {x, 0.0f}, {150.0f, 36.0f});
    Text(entry, "Caption", {0.0f, 0.0f}, {70.0f, 36.0f})->SetText(name);
    display.container = &entry.GetGameObject();
    display.amountText = Text(entry, "Amount", {75.0f, 0.0f}, {75.0f, 36.0f});
    return entry.GetGameObject();
}

}  // namespace

BlockPopup& BlockPopupContent::BuildBlockPopup(RectTransform& canvas,
                                               std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    Game::UI::UIPopup& popup = Game::UI::PopupContent::BuildPopup(canvas, "BlockPopup", std::move(animation), ViewSize);
    // A side panel beside the tower: neither a dimmer nor a pause of the game's input.
    popup.popupFlags = Game::UI::UIElementOptionsFlags::HideOnStart;
    // The dimmer is switched off while the popup still refers to it; clearing the reference first
    // would leave no way to reach it here.
    if (Platform::Ui::Graphic* dimmer = popup.background.Get()) dimmer->GetGameObject().SetActive(false);
    popup.background = nullptr;
    RectTransform& view = Game::UI::PopupContent::View(popup);
    // Anchors and pivot all sit at the middle of the right edge, so the offset of -40 puts the
    // panel's right edge 40 units inside the parent's and its left edge 560 units inside.
    view.SetAnchorMin({1.0f, 0.5f});
    view.SetAnchorMax({1.0f, 0.5f});
    view.SetPivot({1.0f, 0.5f});
    view.SetAnchoredPosition({-RightInset, 0.0f});

    Platform::Engine::GameObject& root = popup.GetGameObject();
    auto* window = root.AddComponent<BlockPopup>();
    auto* popupView = root.AddComponent<BlockPopupView>();
    window->popup = &popup;
    window->view = popupView;
    popupView->titleLabel = Text(view, "Title", {20.0f, 16.0f}, {Width, 40.0f}, 28.0f);

    // The row spans 64 to 234 down the panel, 16 units short of the rewards at 250. Its lowest
    // child, the button, ends at 124 + 40 = 164, inside the row's 170.
    RectTransform& rowRect = UIObjects::CreateFromTopLeft("LearningRow", view, {20.0f, 64.0f}, {Width, 170.0f});
    auto* row = rowRect.GetGameObject().AddComponent<BlockLearningRow>();
    popupView->row = row;
    row->lessonTitleLabel = Text(rowRect, "LessonTitle", {0.0f, 0.0f}, {Width, 60.0f});
    // Narrowed by 50 so that the text ends at 430, short of the review marker that starts at 440.
    row->masteryPercentText = Text(rowRect, "MasteryPercent", {0.0f, 64.0f}, {Width - 50.0f, 30.0f});
    row->masteryPercentSlider =
        Game::UI::PopupContent::ValueBar(rowRect, "MasteryBar", {0.0f, 100.0f}, {Width, 12.0f},
                                         {0.25f, 0.28f, 0.35f, 1.0f}, {0.30f, 0.69f, 0.31f, 1.0f});
    RectTransform& review =
        UIObjects::CreateFromTopLeft("ReviewIndicator", rowRect, {Width - 40.0f, 60.0f}, {36.0f, 36.0f});
    review.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({1.0f, 0.6f, 0.0f, 1.0f});
    row->reviewIndicator = &review.GetGameObject();
    row->reviewTooltipListener = review.GetGameObject().AddComponent<Game::UI::UITooltipListener>();
    review.GetGameObject().SetActive(false);
    RectTransform& learn = UIObjects::CreateFromTopLeft("LearnButton", rowRect, {0.0f, 124.0f}, {160.0f, 40.0f});
    learn.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({0.13f, 0.59f, 0.95f, 1.0f});
    row->interactables = {learn.GetGameObject().AddComponent<Platform::Ui::Button>()};
    Text(learn, "Caption", {0.0f, 0.0f}, {160.0f, 40.0f})->SetText("Learn");

    RectTransform& rewards = UIObjects::CreateFromTopLeft("Rewards", view, {20.0f, 250.0f}, {Width, 36.0f});
    popupView->rewardsContainer = &rewards.GetGameObject();
    Reward(rewards, "Coins", 0.0f, popupView->coinsReward);
    Reward(rewards, "Diamonds", 160.0f, popupView->diamondsReward);
    Reward(rewards, "XP", 320.0f, popupView->xpReward);

    // The filter of the completed blocks the tower highlights, one toggle per window.
    RectTransform& filters = UIObjects::CreateFromTopLeft("CompletionFilters", view, {20.0f, 310.0f}, {Width, 40.0f});
    auto* group = filters.GetGameObject().AddComponent<Platform::Ui::ToggleGroup>();
    using Mode = Game::Startup::CompletedBlocksFilterMode;
    // Five toggles 92 wide at a step of 96 leave gaps of 4: the last starts at 384 and ends at
    // 476, within the 480.
    float x = 0.0f;
    for (const Mode mode : {Mode::AllTime, Mode::LastYear, Mode::LastQuarter, Mode::LastMonth, Mode::LastWeek}) {
        RectTransform& rect =
            UIObjects::CreateFromTopLeft("CompletionFilterToggle", filters, {x, 0.0f}, {92.0f, 40.0f});
        auto* image = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
        image->SetColor({0.25f, 0.28f, 0.35f, 1.0f});
        auto* toggle = rect.GetGameObject().AddComponent<Platform::Ui::Toggle>();
        toggle->SetGraphic(image);
        auto* filter = rect.GetGameObject().AddComponent<CompletionFilterToggle>();
        filter->toggle = toggle;
        filter->label = Text(rect, "Label", {0.0f, 0.0f}, {92.0f, 40.0f}, 18.0f);
        // Toggle and label must be set by now, since Repaint skips null ones and the toggle would
        // miss its group. The component keeps the mode and paints itself again with it on
        // construction.
        filter->Repaint(mode, group);
        x += 96.0f;
    }
    root.SetActive(true);
    return *window;
}

}  // namespace Game::Tower
