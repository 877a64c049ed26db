/*
 * Builds the HUD's element tree in code and connects it to the components that drive it. BuildHud
 * makes one stretched root and hands it to three builders; these put the driving components on the
 * root and the visible elements below it, then store pointers to the elements in the components'
 * fields. BuildMobileHud makes a separate layer for the touch buttons in the same way. The small
 * helpers at the top create an element, add its component and return what the caller has to wire.
 */
#include "presentation/Hud/Display/HudContent.h"

#include <memory>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UIObjects.h"
#include "presentation/Hud/Currency/CoinGainEffect.h"
#include "presentation/Hud/Display/AdminOrGuideHUD.h"
#include "presentation/Hud/Display/FPSCounter.h"
#include "presentation/Hud/Display/GameViewModeUI.h"
#include "presentation/Hud/Display/HUDDisplay.h"
#include "presentation/Hud/Display/HUDUserInfo.h"
#include "presentation/Hud/Display/LuckDisplay.h"
#include "presentation/Hud/Mobile/MobileActionButtonsPlacer.h"
#include "presentation/Hud/Mobile/MobileHUD.h"
#include "presentation/Hud/Tower/TowerInputUI.h"
#include "presentation/Hud/Tower/TowerRefreshUI.h"

namespace Runtime::Hud {

using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

namespace {

Platform::Ui::Label* Text(RectTransform& parent, const char* name) {
    return UIObjects::Create(name, parent).GetGameObject().AddComponent<Platform::Ui::Label>();
}

// The bar's own image is the background and the child "Fill" is the moving part. The slider is
// told which rect to resize through SetFillRect.
Platform::Ui::Slider* Bar(RectTransform& parent, const char* name) {
    auto& bar = UIObjects::Create(name, parent);
    bar.GetGameObject().AddComponent<Platform::Ui::Image>();
    auto& fill = UIObjects::Create("Fill", bar);
    fill.GetGameObject().AddComponent<Platform::Ui::Image>();
    auto* slider = bar.GetGameObject().AddComponent<Platform::Ui::Slider>();
    slider->SetFillRect(&fill);
    return slider;
}

// Adds an Image before T and returns only the T; callers that need the object itself go through
// GetGameObject.
template <class T>
T* Control(RectTransform& parent, const char* name) {
    auto& object = UIObjects::Create(name, parent).GetGameObject();
    object.AddComponent<Platform::Ui::Image>();
    return object.AddComponent<T>();
}

// The display is a plain shared object, not a component, so the caller must store it in one. The
// element's name matters: BuildCounters later finds the coin counter by it.
std::shared_ptr<CurrencyDisplay> Counter(RectTransform& parent, const char* name) {
    auto display = std::make_shared<CurrencyDisplay>();
    auto& counter = UIObjects::Create(name, parent);
    display->display = Text(counter, "Value");
    display->icon = &UIObjects::Create("Icon", counter).GetGameObject().GetTransform();
    return display;
}

void BuildCounters(Platform::Engine::GameObject& root, RectTransform& rect) {
    auto& counters = UIObjects::Create("Counters", rect);
    auto* display = root.AddComponent<HUDDisplay>();
    display->layoutRoot = &counters;
    display->standardsCompletedTexts = {Text(counters, "StandardsCompleted")};
    display->xpCompletedTexts = {Text(counters, "XpCompleted")};
    display->currencyDisplays = {{Runtime::Economy::GameCurrencyType::Coin, Counter(counters, "Coins")},
                                 {Runtime::Economy::GameCurrencyType::Diamond, Counter(counters, "Diamonds")},
                                 {Runtime::Economy::GameCurrencyType::PetFood, Counter(counters, "PetFood")}};
    display->lightningStrikeAnimator =
        UIObjects::Create("QuestsMeter", counters).GetGameObject().AddComponent<Platform::Engine::Animator>();
    // Each of the four lists gets a listener on an element of its own, although all four elements
    // are named "Tooltip".
    for (auto* items : {&display->standardsCompletedTooltipItems, &display->coinTooltipItems,
                        &display->diamondsTooltipItems, &display->xpTooltipItems}) {
        items->push_back(Control<Runtime::UI::UITooltipListener>(counters, "Tooltip"));
    }
    display->schoolShopCategoryStudentObjects = {&UIObjects::Create("StudentShop", counters).GetGameObject()};

    // Coins of a reward fly over the whole HUD to the coin counter.
    RectTransform& flying = UIObjects::Create("FlyingCoins", rect);
    UIObjects::Stretch(flying);
    auto* effect = root.AddComponent<CoinGainEffect>();
    // Counter returns the display and not its element, so the element is looked up by the name
    // given above. Renaming "Coins" in only one place would leave the effect without a
    // destination.
    if (Platform::Engine::Transform* coins = counters.GetGameObject().GetTransform().Find("Coins")) {
        effect->destinationUIElement = coins->GetGameObject().GetComponent<RectTransform>();
    }
    effect->coinContainer = &flying;
    // Called for a new coin, which it parents to the container passed in. It captures nothing, so
    // it may be kept after this function returns.
    effect->gainedCoinTemplate = [](RectTransform& container) {
        RectTransform& coin = UIObjects::Create("GainedCoin", container);
        coin.GetGameObject().AddComponent<Platform::Ui::Image>();
        coin.SetSizeDelta({48.0f, 48.0f});
        return &coin;
    };
}

// Fills the card with the energy, grade and luck elements. HUDUserInfo and LuckDisplay sit on the
// HUD root, not on the card.
void BuildPlayerCard(Platform::Engine::GameObject& root, RectTransform& rect) {
    auto& card = UIObjects::Create("PlayerCard", rect);
    auto* info = root.AddComponent<HUDUserInfo>();
    info->staminaSlider = Bar(card, "Energy");
    info->staminaText = Text(card, "EnergyText");
    info->triggerStaminaMcqButton = &UIObjects::Create("EnergyQuestion", card).GetGameObject();
    info->staminaRefillButton = Control<Platform::Ui::Button>(card, "EnergyRefill");
    info->gradeProgressSlider = Bar(card, "Grade");
    info->gradeProgressText = Text(card, "GradeProgress");
    info->gradeLabelText = Text(card, "GradeLabel");
    info->gradeNameText = Text(card, "GradeName");
    auto* arrow = Control<Platform::Ui::Image>(card, "LowEnergyArrow");
    // The same arrow is stored twice, as an object to switch on and off and as an image.
    info->lowStaminaArrow = &arrow->GetGameObject();
    info->lowStaminaArrowImage = arrow;
    info->lowStaminaArrowFatiguedPosition = {0.0f, 12.0f, 0.0f};
    // Hidden from the start; the field is a wrapper, so the object is reached through Get.
    info->lowStaminaArrow.Get()->SetActive(false);

    auto* luck = root.AddComponent<LuckDisplay>();
    // Luck reuses the currency counter's layout, a "Value" label and an "Icon", but is not entered
    // in HUDDisplay's currency map.
    luck->luckDisplay = Counter(card, "Luck");
}

void BuildControls(Platform::Engine::GameObject& root, RectTransform& rect) {
    auto* view = root.AddComponent<GameViewModeUI>();
    view->viewSwitchToggle = Control<Runtime::UI::SwitchToggle>(rect, "ViewSwitch");
    // The tooltip listener shares the toggle's object, unlike the counters' tooltips, which have
    // elements of their own.
    view->gameViewModeTooltipItem =
        view->viewSwitchToggle.Get()->GetGameObject().AddComponent<Runtime::UI::UITooltipListener>();

    auto& searchBox = UIObjects::Create("TowerSearch", rect);
    auto* search = root.AddComponent<AdminOrGuideHUD>();
    // Only the box is listed, since the field, button and label are its children and are shown or
    // hidden with it.
    search->controls = {&searchBox.GetGameObject()};
    search->stackSearchField = Control<Platform::Ui::InputField>(searchBox, "SearchField");
    search->clearStackSearchButton = Control<Platform::Ui::Button>(searchBox, "ClearSearch");
    search->towerSearchResultCountLabel = Text(searchBox, "ResultCount");
    // The box starts switched off, while AdminOrGuideHUD sits on the root and is not switched off
    // with it.
    searchBox.GetGameObject().SetActive(false);

    auto& fpsView = UIObjects::Create("Fps", rect);
    auto* fps = root.AddComponent<FPSCounter>();
    // The view and the positionable below are one element, held once as an object and once as a
    // rect.
    fps->view = &fpsView.GetGameObject();
    fps->fpsLabel = Text(fpsView, "FpsLabel");
    fps->positionable = &fpsView;
    // Anchors and pivot share one point, which pins that corner of the view to the same corner of
    // the parent: {1, 1} is top right in game, and {0, 1} is top left before it.
    fps->inGamePosition.AnchorMin = fps->inGamePosition.AnchorMax = fps->inGamePosition.Pivot = {1.0f, 1.0f};
    fps->preGamePosition.AnchorMin = fps->preGamePosition.AnchorMax = fps->preGamePosition.Pivot = {0.0f, 1.0f};
    fpsView.GetGameObject().SetActive(false);

    auto& arrows = UIObjects::Create("TowerArrows", rect);
    auto* input = root.AddComponent<TowerInputUI>();
    // Right and up are the positive directions, left and down the negative ones.
    input->positiveHorizontalButton = Control<Platform::Ui::Button>(arrows, "Right");
    input->negativeHorizontalButton = Control<Platform::Ui::Button>(arrows, "Left");
    input->positiveVerticalButton = Control<Platform::Ui::Button>(arrows, "Up");
    input->negativeVerticalButton = Control<Platform::Ui::Button>(arrows, "Down");

    root.AddComponent<TowerRefreshUI>();
}

}  // namespace

// The returned root carries the components the three builders add, so a caller can reach them from
// this one object.
Platform::Engine::GameObject& HudContent::BuildHud(RectTransform& canvas) {
    RectTransform& rect = UIObjects::Create("HUD", canvas);
    UIObjects::Stretch(rect);
    Platform::Engine::GameObject& root = rect.GetGameObject();
    BuildCounters(root, rect);
    BuildPlayerCard(root, rect);
    BuildControls(root, rect);
    return root;
}

// Builds a layer of its own under the canvas, with MobileHUD, its canvas group and the button
// placer all on the layer object.
Platform::Engine::GameObject& HudContent::BuildMobileHud(RectTransform& canvas) {
    RectTransform& rect = UIObjects::Create("MobileHUD", canvas);
    UIObjects::Stretch(rect);
    Platform::Engine::GameObject& layer = rect.GetGameObject();
    auto* mobile = layer.AddComponent<MobileHUD>();
    mobile->canvasGroup = layer.AddComponent<Platform::Ui::CanvasGroup>();

    RectTransform& centre = UIObjects::Create("ActionButtons", rect);
    // Both anchors are the parent's bottom right corner, so the offset of -260, 260 moves the
    // centre left and up into the screen.
    centre.SetAnchorMin({1.0f, 0.0f});
    centre.SetAnchorMax({1.0f, 0.0f});
    centre.SetAnchoredPosition({-260.0f, 260.0f});
    auto* placer = layer.AddComponent<MobileActionButtonsPlacer>();
    placer->center = &centre;
    // Angle and radius are set before the loop, which asks the placer for positions.
    placer->rotationAngleDegrees = 90.0f;
    placer->radius = 160.0f;
    // On the placer's circle around the centre, at the size it gives them.
    for (const char* name : {"Jump", "Fire1", "Action"}) {
        RectTransform& place = UIObjects::Create(name, centre);
        place.GetGameObject().AddComponent<Platform::Ui::Image>();
        place.GetGameObject().AddComponent<Platform::Ui::Button>();
        // The list's current size is the button's index: 0 for Jump, 1 for Fire1, 2 for Action.
        // The button is therefore appended only after its offset is taken; appending first would
        // shift each index by one.
        place.SetAnchoredPosition(placer->OffsetOf(placer->uiElements.size()));
        place.SetSizeDelta({placer->itemSize, placer->itemSize});
        placer->uiElements.push_back(&place);
    }
    return layer;
}

}  // namespace Runtime::Hud
