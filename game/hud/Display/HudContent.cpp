#include "game/hud/Display/HudContent.h"

#include <memory>
#include <string>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/character/api/StaminaNotificationConfig.h"
#include "game/hud/Currency/CoinGainEffect.h"
#include "game/hud/Display/AdminOrGuideHUD.h"
#include "game/hud/Display/FPSCounter.h"
#include "game/hud/Display/GameViewModeUI.h"
#include "game/hud/Display/HUDDisplay.h"
#include "game/hud/Display/HUDUserInfo.h"
#include "game/hud/Display/LuckDisplay.h"
#include "game/hud/Mobile/MobileActionButtonsPlacer.h"
#include "game/hud/Mobile/MobileHUD.h"
#include "game/hud/Tower/TowerInputUI.h"
#include "game/hud/Tower/TowerRefreshUI.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/ui/api/Images/UserProfileImage.h"

namespace Game::Hud {

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;
using Platform::Ui::UIObjects;

namespace {

// The HUD's layout on the 1920 x 1080 canvas: the player card at the top left with the
// view switch and the tower search under it, the counters at the top right, the tower
// arrows at the bottom centre (clear of the block legends at the bottom left and of the
// on-screen controls at the bottom right), the toasts keeping the top centre.
constexpr float Margin = 24.0f;
constexpr float Gap = 16.0f;
constexpr Vector2 CardSize{480.0f, 216.0f};
constexpr float CardPadding = 20.0f;
constexpr Vector2 PillSize{176.0f, 56.0f};
constexpr float IconSize = 42.0f;
constexpr float ArrowButtonSize = 72.0f;
constexpr float ArrowButtonGap = 8.0f;
constexpr float PictureSize = 52.0f;

RectTransform& Placed(RectTransform& parent, const char* name, Vector2 at, Vector2 size) {
    return UIObjects::CreateFromTopLeft(name, parent, at, size);
}

// Placed on a corner of the parent, `inset` inside both of its edges.
RectTransform& Corner(RectTransform& parent, const char* name, Vector2 corner, Vector2 inset, Vector2 size) {
    RectTransform& rect = UIObjects::Create(name, parent);
    rect.SetAnchorMin(corner);
    rect.SetAnchorMax(corner);
    rect.SetPivot(corner);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({corner.x < 0.5f ? inset.x : -inset.x, corner.y < 0.5f ? inset.y : -inset.y});
    return rect;
}

// Every object these builders make has a rectangle.
RectTransform& RectOf(Platform::Engine::Component& component) {
    return *component.GetGameObject().GetComponent<RectTransform>();
}

Platform::Ui::Image* Paint(RectTransform& rect, std::shared_ptr<Platform::Ui::Sprite> sprite,
                           Color color = Color::White()) {
    auto* image = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return image;
}

Platform::Ui::Image* Panel(RectTransform& rect, float radius, Color color = HudLooks::Panel) {
    return Paint(rect, HudLooks::RoundedPanel(rect.GetSizeDelta(), radius, color));
}

Platform::Ui::Label* Style(Platform::Ui::Label* label, float size, TextAnchor alignment, Color color = HudLooks::Text) {
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetEnableWordWrapping(false);
    label->SetRaycastTarget(false);
    return label;
}

Platform::Ui::Label* Text(RectTransform& rect, float size, TextAnchor alignment, Color color = HudLooks::Text) {
    return Style(rect.GetGameObject().AddComponent<Platform::Ui::Label>(), size, alignment, color);
}

// A fixed caption (a glyph on a button or an icon), filling its parent.
void Caption(RectTransform& parent, const char* text, float size, Color color = HudLooks::Text) {
    RectTransform& rect = UIObjects::Create("Caption", parent);
    UIObjects::Stretch(rect);
    Text(rect, size, TextAnchor::MiddleCenter, color)->SetText(text);
}

// An icon centred at `centre` (from the parent's top-left corner), so the counters'
// pulses swell it about its middle.
RectTransform& Icon(RectTransform& parent, Vector2 centre, std::shared_ptr<Platform::Ui::Sprite> shape,
                    const char* glyph = nullptr) {
    RectTransform& icon = Placed(parent, "Icon", centre, {IconSize, IconSize});
    icon.SetPivot({0.5f, 0.5f});
    icon.SetAnchoredPosition({centre.x, -centre.y});
    Paint(icon, std::move(shape))->SetRaycastTarget(false);
    if (glyph) Caption(icon, glyph, 26.0f, HudLooks::DarkText);
    return icon;
}

// A bar from 0 to 1: its track is the slider's own image and the fill's image shows the
// value; the player card tints both while the energy is low, over these colours.
Platform::Ui::Slider* Bar(RectTransform& card, const char* name, Vector2 at, Vector2 size, Color fill) {
    RectTransform& bar = Placed(card, name, at, size);
    const float radius = size.y / 2.0f;
    Paint(bar, HudLooks::RoundedPanel(size, radius, Color::White()),
          Game::Character::StaminaNotificationConfig{}.DefaultColorBackground);
    RectTransform& fillRect = UIObjects::Create("Fill", bar);
    UIObjects::Stretch(fillRect);
    Paint(fillRect, HudLooks::RoundedPanel(size, radius, fill))->SetRaycastTarget(false);
    auto* slider = bar.GetGameObject().AddComponent<Platform::Ui::Slider>();
    // The bars show the game's values; the player does not drag them.
    slider->SetTransition(Platform::Ui::Selectable::Transition::None);
    slider->SetInteractable(false);
    slider->SetFillRect(&fillRect);
    return slider;
}

// A control the player clicks: it plays the UI click.
template <class T>
T* Clickable(RectTransform& rect) {
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    return rect.GetGameObject().AddComponent<T>();
}

template <class T>
T* Control(RectTransform& parent, const char* name, Vector2 at, Vector2 size,
           std::shared_ptr<Platform::Ui::Sprite> look, Color color = Color::White()) {
    RectTransform& rect = Placed(parent, name, at, size);
    Paint(rect, std::move(look), color);
    return Clickable<T>(rect);
}

// A counter pill: the panel, the currency's icon at its left and the value beside it.
std::shared_ptr<CurrencyDisplay> Counter(RectTransform& parent, const char* name, Vector2 at,
                                         std::shared_ptr<Platform::Ui::Sprite> shape, const char* glyph = nullptr) {
    RectTransform& counter = Placed(parent, name, at, PillSize);
    Panel(counter, PillSize.y / 2.0f);
    auto display = std::make_shared<CurrencyDisplay>();
    display->icon = &Icon(counter, {PillSize.y / 2.0f, PillSize.y / 2.0f}, std::move(shape), glyph).GetTransform();
    RectTransform& value = Placed(counter, "Value", {PillSize.y, 0.0f}, {PillSize.x - PillSize.y - Gap, PillSize.y});
    display->display = Text(value, HudLooks::LabelSize, TextAnchor::MiddleLeft);
    return display;
}

// The counters of progress: the same pill, with the label beside it under the counters'
// root (the HUD display fills every label of its lists).
Platform::Ui::Label* ProgressCounter(RectTransform& counters, const char* panelName, const char* labelName, Vector2 at,
                                     Color color, const char* glyph) {
    RectTransform& panel = Placed(counters, panelName, at, PillSize);
    Panel(panel, PillSize.y / 2.0f);
    Icon(panel, {PillSize.y / 2.0f, PillSize.y / 2.0f}, HudLooks::Circle(color), glyph);
    RectTransform& label =
        Placed(counters, labelName, {at.x + PillSize.y, at.y}, {PillSize.x - PillSize.y - Gap, PillSize.y});
    return Text(label, HudLooks::LabelSize, TextAnchor::MiddleLeft);
}

Game::UI::UITooltipListener* Tooltip(RectTransform& counters, const char* path) {
    Platform::Engine::Transform* found = counters.GetTransform().Find(path);
    return found ? found->GetGameObject().AddComponent<Game::UI::UITooltipListener>() : nullptr;
}

void BuildCounters(Platform::Engine::GameObject& root, RectTransform& rect, const Game::Audio::UISoundsConfig& sounds) {
    // Money on the first row, progress on the second, both flush right.
    const float rowWidth = PillSize.x * 3.0f + Gap * 2.0f;
    const float secondRow = PillSize.y + Gap;
    RectTransform& counters =
        Corner(rect, "Counters", {1.0f, 1.0f}, {Margin, Margin}, {rowWidth, PillSize.y * 2.0f + Gap});
    auto* display = root.AddComponent<HUDDisplay>();
    display->layoutRoot = &counters;
    display->currencyDisplays = {
        {Game::Economy::GameCurrencyType::Coin,
         Counter(counters, "Coins", {0.0f, 0.0f}, HudLooks::Circle(HudLooks::Coin))},
        {Game::Economy::GameCurrencyType::Diamond,
         Counter(counters, "Diamonds", {PillSize.x + Gap, 0.0f}, HudLooks::DiamondShape(HudLooks::Diamond))},
        {Game::Economy::GameCurrencyType::PetFood,
         Counter(counters, "PetFood", {(PillSize.x + Gap) * 2.0f, 0.0f}, HudLooks::Circle(HudLooks::PetFood))}};
    display->standardsCompletedTexts = {ProgressCounter(counters, "StandardsPanel", "StandardsCompleted",
                                                        {PillSize.x + Gap, secondRow}, HudLooks::Standards, "★")};
    display->xpCompletedTexts = {ProgressCounter(counters, "XpPanel", "XpCompleted",
                                                 {(PillSize.x + Gap) * 2.0f, secondRow}, HudLooks::Xp, "XP")};
    // The quests meter's lightning, left of the progress counters.
    RectTransform& meter =
        Placed(counters, "QuestsMeter", {PillSize.x + Gap - PillSize.y - Gap, secondRow}, {PillSize.y, PillSize.y});
    Panel(meter, PillSize.y / 2.0f);
    Caption(meter, "⚡", 32.0f, HudLooks::QuestsMeter);
    display->lightningStrikeAnimator = meter.GetGameObject().AddComponent<Platform::Engine::Animator>();
    display->lightingAudioClip = sounds.LightningStrikeSound;
    // Each counter tells what it counts while the pointer is over it.
    display->standardsCompletedTooltipItems = {Tooltip(counters, "StandardsPanel")};
    display->coinTooltipItems = {Tooltip(counters, "Coins")};
    display->diamondsTooltipItems = {Tooltip(counters, "Diamonds")};
    display->xpTooltipItems = {Tooltip(counters, "XpPanel")};
    display->schoolShopCategoryStudentObjects = {
        &Placed(counters, "StudentShop", {0.0f, secondRow}, {0.0f, 0.0f}).GetGameObject()};

    // Coins of a reward fly over the whole HUD to the coin counter.
    RectTransform& flying = UIObjects::Create("FlyingCoins", rect);
    UIObjects::Stretch(flying);
    auto* effect = root.AddComponent<CoinGainEffect>();
    if (Platform::Engine::Transform* coins = counters.GetTransform().Find("Coins")) {
        effect->destinationUIElement = coins->GetGameObject().GetComponent<RectTransform>();
    }
    effect->coinContainer = &flying;
    effect->coinGainSound = sounds.CoinGainSound;
    effect->gainedCoinTemplate = [](RectTransform& container) {
        RectTransform& coin = UIObjects::Create("GainedCoin", container);
        Paint(coin, HudLooks::Circle(HudLooks::Coin))->SetRaycastTarget(false);
        coin.SetSizeDelta({48.0f, 48.0f});
        return &coin;
    };
}

void BuildPlayerCard(Platform::Engine::GameObject& root, RectTransform& rect) {
    RectTransform& card = Corner(rect, "PlayerCard", {0.0f, 1.0f}, {Margin, Margin}, CardSize);
    Panel(card, 20.0f);
    const float inner = CardSize.x - CardPadding * 2.0f;
    auto* info = root.AddComponent<HUDUserInfo>();

    // The grade: its name, what is left of it, and the XP bar with its numbers on it.
    info->gradeNameText =
        Text(Placed(card, "GradeName", {CardPadding, 12.0f}, {inner * 0.6f, 36.0f}), 28.0f, TextAnchor::MiddleLeft);
    info->gradeLabelText = Text(Placed(card, "GradeLabel", {CardPadding + inner * 0.6f, 12.0f}, {inner * 0.4f, 36.0f}),
                                HudLooks::SmallLabelSize, TextAnchor::MiddleRight, HudLooks::QuietText);
    const Vector2 gradeAt{CardPadding, 56.0f};
    const Vector2 gradeSize{inner, 28.0f};
    info->gradeProgressSlider = Bar(card, "Grade", gradeAt, gradeSize, HudLooks::GradeFill);
    info->gradeProgressText =
        Text(Placed(card, "GradeProgress", gradeAt, gradeSize), HudLooks::SmallLabelSize, TextAnchor::MiddleCenter);

    // The energy: the bar with its percentage, a click on it asks for a question that
    // refills it, and the refill button beside it.
    const Vector2 energyAt{CardPadding, 100.0f};
    const Vector2 energySize{inner - 44.0f - 12.0f, 40.0f};
    info->staminaSlider = Bar(card, "Energy", energyAt, energySize, HudLooks::EnergyFill);
    info->staminaText = Text(Placed(card, "EnergyText", energyAt, energySize), 22.0f, TextAnchor::MiddleCenter);
    RectTransform& question = Placed(card, "EnergyQuestion", energyAt, energySize);
    // Clear, but it still takes the click; the player card makes it a button.
    Paint(question, nullptr, Color::Clear());
    question.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    info->triggerStaminaMcqButton = &question.GetGameObject();
    info->staminaRefillButton = Control<Platform::Ui::Button>(
        card, "EnergyRefill", {CardPadding + energySize.x + 12.0f, energyAt.y}, {44.0f, energySize.y},
        HudLooks::RoundedPanel({44.0f, 40.0f}, 12.0f, HudLooks::Refill));
    Caption(RectOf(*info->staminaRefillButton.Get()), "+", 32.0f, HudLooks::DarkText);

    // The low-energy arrow points up at the bar from under its middle and bobs toward it.
    const Vector2 arrowAt{CardPadding + energySize.x / 2.0f, energyAt.y + energySize.y + 18.0f};
    RectTransform& arrowRect = Placed(card, "LowEnergyArrow", arrowAt, {28.0f, 20.0f});
    arrowRect.SetPivot({0.5f, 0.5f});
    arrowRect.SetAnchoredPosition({arrowAt.x, -arrowAt.y});
    auto* arrow = Paint(arrowRect, HudLooks::Triangle(Color::White()), info->lowStaminaArrowDefaultColor);
    arrow->SetRaycastTarget(false);
    info->lowStaminaArrow = &arrow->GetGameObject();
    info->lowStaminaArrowImage = arrow;
    info->lowStaminaArrowDefaultPosition = {arrowAt.x, -arrowAt.y, 0.0f};
    info->lowStaminaArrowFatiguedPosition = {arrowAt.x, -arrowAt.y + 12.0f, 0.0f};
    info->lowStaminaArrow.Get()->SetActive(false);

    auto* luck = root.AddComponent<LuckDisplay>();
    RectTransform& luckRow = Placed(card, "Luck", {CardPadding, 158.0f}, {160.0f, IconSize + 2.0f});
    luck->luckDisplay = std::make_shared<CurrencyDisplay>();
    luck->luckDisplay->icon =
        &Icon(luckRow, {IconSize / 2.0f + 1.0f, IconSize / 2.0f + 1.0f}, HudLooks::Circle(HudLooks::Luck), "♣")
             .GetTransform();
    luck->luckDisplay->display =
        Text(Placed(luckRow, "Value", {48.0f, 0.0f}, {112.0f, IconSize + 2.0f}), 26.0f, TextAnchor::MiddleLeft);

    // The student's picture at the card's lower right, clipped to its square; the
    // default picture shows while it downloads and when the student has none.
    RectTransform& frame =
        Placed(card, "ProfilePicture", {CardSize.x - CardPadding - PictureSize, CardSize.y - CardPadding - PictureSize},
               {PictureSize, PictureSize});
    frame.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    RectTransform& pictureRect = UIObjects::Create("Picture", frame);
    UIObjects::Stretch(pictureRect);
    auto* raw = pictureRect.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    raw->SetRaycastTarget(false);
    auto* picture = frame.GetGameObject().AddComponent<Game::UI::UserProfileImage>();
    picture->image = raw;
    picture->maskRectTransform = &frame;
    picture->offset = 0.0f;
    info->profilePic = picture;
    // Clear, over the picture: a click opens the profile window, which the account area
    // wires to it (HudContent::ProfileButtonPath).
    RectTransform& opener = UIObjects::Create("ProfileButton", frame);
    UIObjects::Stretch(opener);
    Paint(opener, nullptr, Color::Clear());
    Clickable<Platform::Ui::Button>(opener);
}

void BuildControls(Platform::Engine::GameObject& root, RectTransform& rect) {
    // The play-mode switch under the player card: its knob stands right in roaming view.
    const float belowCard = Margin + CardSize.y + Gap;
    RectTransform& switchRect = Corner(rect, "ViewSwitch", {0.0f, 1.0f}, {Margin, belowCard}, {112.0f, 52.0f});
    auto* switchImage = Paint(switchRect, HudLooks::RoundedPanel({112.0f, 52.0f}, 26.0f, Color::White()));
    auto* toggle = Clickable<Game::UI::SwitchToggle>(switchRect);
    toggle->targetImage = switchImage;
    toggle->useIcon = false;
    toggle->onColor = HudLooks::RoamingView;
    toggle->offColor = HudLooks::TowerView;
    toggle->useObjects = true;
    for (const auto& [name, x] : {std::pair{"KnobOn", 112.0f - 46.0f}, std::pair{"KnobOff", 6.0f}}) {
        RectTransform& knob = Placed(switchRect, name, {x, 6.0f}, {40.0f, 40.0f});
        Paint(knob, HudLooks::Circle(Color::White()))->SetRaycastTarget(false);
        (std::string(name) == "KnobOn" ? toggle->onObjects : toggle->offObjects).push_back(&knob.GetGameObject());
    }
    // Beside the switch, the button that opens the look's customisation.
    auto* customize =
        Control<Platform::Ui::Button>(rect, "CustomizeButton", {Margin + 112.0f + Gap, belowCard}, {176.0f, 52.0f},
                                      HudLooks::RoundedPanel({176.0f, 52.0f}, 26.0f, HudLooks::Panel));
    Caption(RectOf(*customize), "Customise", HudLooks::SmallLabelSize);
    auto* view = root.AddComponent<GameViewModeUI>();
    view->viewSwitchToggle = toggle;
    view->gameViewModeTooltipItem = switchRect.GetGameObject().AddComponent<Game::UI::UITooltipListener>();

    // The tower search for administrators and guides, under the switch.
    const Vector2 searchSize{CardSize.x, 100.0f};
    RectTransform& searchBox = Corner(rect, "TowerSearch", {0.0f, 1.0f}, {Margin, belowCard + 52.0f + Gap}, searchSize);
    Panel(searchBox, 16.0f);
    auto* search = root.AddComponent<AdminOrGuideHUD>();
    search->controls = {&searchBox.GetGameObject()};
    const Vector2 fieldSize{searchSize.x - 12.0f * 3.0f - 44.0f, 44.0f};
    auto* field = Control<Platform::Ui::InputField>(searchBox, "SearchField", {12.0f, 12.0f}, fieldSize,
                                                    HudLooks::RoundedPanel(fieldSize, 10.0f, HudLooks::Field));
    RectTransform& typed = UIObjects::Create("Text", RectOf(*field));
    UIObjects::Stretch(typed);
    typed.SetOffsetMin({12.0f, 0.0f});
    typed.SetOffsetMax({-12.0f, 0.0f});
    field->SetTextComponent(Text(typed, 24.0f, TextAnchor::MiddleLeft, HudLooks::DarkText));
    search->stackSearchField = field;
    auto* clear = Control<Platform::Ui::Button>(searchBox, "ClearSearch", {24.0f + fieldSize.x, 12.0f}, {44.0f, 44.0f},
                                                HudLooks::RoundedPanel({44.0f, 44.0f}, 10.0f, HudLooks::Field));
    Caption(RectOf(*clear), "✕", 24.0f, HudLooks::DarkText);
    search->clearStackSearchButton = clear;
    search->towerSearchResultCountLabel =
        Text(Placed(searchBox, "ResultCount", {12.0f, 64.0f}, {searchSize.x - 24.0f, 28.0f}), HudLooks::SmallLabelSize,
             TextAnchor::MiddleLeft, HudLooks::QuietText);
    searchBox.GetGameObject().SetActive(false);

    // The frame counter: under the counters in the game, at the top left before it.
    RectTransform& fpsView = UIObjects::Create("Fps", rect);
    fpsView.SetSizeDelta({160.0f, 36.0f});
    Panel(fpsView, 8.0f);
    auto* fps = root.AddComponent<FPSCounter>();
    fps->view = &fpsView.GetGameObject();
    RectTransform& fpsText = UIObjects::Create("FpsLabel", fpsView);
    UIObjects::Stretch(fpsText);
    fpsText.SetOffsetMin({10.0f, 0.0f});
    fpsText.SetOffsetMax({-10.0f, 0.0f});
    fps->fpsLabel = Text(fpsText, HudLooks::SmallLabelSize, TextAnchor::MiddleRight);
    fps->positionable = &fpsView;
    fps->inGamePosition.AnchorMin = fps->inGamePosition.AnchorMax = fps->inGamePosition.Pivot = {1.0f, 1.0f};
    fps->inGamePosition.AnchoredPosition = {-Margin, -(Margin + PillSize.y * 2.0f + Gap * 2.0f)};
    fps->preGamePosition.AnchorMin = fps->preGamePosition.AnchorMax = fps->preGamePosition.Pivot = {0.0f, 1.0f};
    fps->preGamePosition.AnchoredPosition = {Margin, -Margin};
    fps->inGameTextAlignment = TextAnchor::MiddleRight;
    fps->preGameTextAlignment = TextAnchor::MiddleLeft;
    fpsView.GetGameObject().SetActive(false);

    // The tower arrows as a keyboard's arrow keys: up above, left, down and right below.
    const float step = ArrowButtonSize + ArrowButtonGap;
    RectTransform& arrows = Corner(rect, "TowerArrows", {0.5f, 0.0f}, {0.0f, Margin},
                                   {step * 2.0f + ArrowButtonSize, step + ArrowButtonSize});
    auto* input = root.AddComponent<TowerInputUI>();
    const auto arrowKey = [&arrows](const char* name, Vector2 at, const char* glyph) {
        auto* button = Control<Platform::Ui::Button>(
            arrows, name, at, {ArrowButtonSize, ArrowButtonSize},
            HudLooks::RoundedPanel({ArrowButtonSize, ArrowButtonSize}, 16.0f, HudLooks::Panel));
        Caption(RectOf(*button), glyph, 34.0f);
        return button;
    };
    input->positiveHorizontalButton = arrowKey("Right", {step * 2.0f, step}, "▶");
    input->negativeHorizontalButton = arrowKey("Left", {0.0f, step}, "◀");
    input->positiveVerticalButton = arrowKey("Up", {step, 0.0f}, "▲");
    input->negativeVerticalButton = arrowKey("Down", {step, step}, "▼");

    root.AddComponent<TowerRefreshUI>();
}

}  // namespace

Platform::Engine::GameObject& HudContent::BuildHud(RectTransform& canvas, const Game::Audio::UISoundsConfig& sounds) {
    RectTransform& rect = UIObjects::Create("HUD", canvas);
    UIObjects::Stretch(rect);
    Platform::Engine::GameObject& root = rect.GetGameObject();
    BuildCounters(root, rect, sounds);
    BuildPlayerCard(root, rect);
    BuildControls(root, rect);
    return root;
}

Platform::Engine::GameObject& HudContent::BuildMobileHud(RectTransform& canvas) {
    RectTransform& rect = UIObjects::Create("MobileHUD", canvas);
    UIObjects::Stretch(rect);
    Platform::Engine::GameObject& layer = rect.GetGameObject();
    auto* mobile = layer.AddComponent<MobileHUD>();
    mobile->canvasGroup = layer.AddComponent<Platform::Ui::CanvasGroup>();

    RectTransform& centre = UIObjects::Create("ActionButtons", rect);
    centre.SetAnchorMin({1.0f, 0.0f});
    centre.SetAnchorMax({1.0f, 0.0f});
    centre.SetAnchoredPosition({-260.0f, 260.0f});
    auto* placer = layer.AddComponent<MobileActionButtonsPlacer>();
    placer->center = &centre;
    placer->rotationAngleDegrees = 90.0f;
    placer->radius = 160.0f;
    // On the placer's circle around the centre, at the size it gives them: see-through
    // discs over the world, each named by its action.
    for (const auto& [name, caption] :
         {std::pair{"Jump", "Jump"}, std::pair{"Fire1", "Fire"}, std::pair{"Action", "Use"}}) {
        RectTransform& place = UIObjects::Create(name, centre);
        Paint(place, HudLooks::Circle(HudLooks::MobileButton));
        Clickable<Platform::Ui::Button>(place);
        place.SetAnchoredPosition(placer->OffsetOf(placer->uiElements.size()));
        place.SetSizeDelta({placer->itemSize, placer->itemSize});
        Caption(place, caption, 30.0f);
        placer->uiElements.push_back(&place);
    }
    return layer;
}

}  // namespace Game::Hud
