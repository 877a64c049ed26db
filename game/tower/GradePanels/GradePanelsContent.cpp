/*
 * Builds the object tree of the grade panels in code. BuildGradePanels runs once per scene and
 * leaves the drawer with a container and a pointer to CreateGradePanel; the drawer's pool then
 * calls that function whenever it needs another panel. CreateGradePanel makes the objects of one
 * panel and stores pointers to them in the GradePanel's fields. The labels for grade data stay
 * empty here and the drawer calls Repaint later, so a new part needs both an object and its field
 * set.
 */
#include "game/tower/GradePanels/GradePanelsContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIPolyline.h"
#include "game/tower/GradePanels/GradePanel.h"
#include "game/tower/GradePanels/GradePanelSATTab.h"
#include "game/tower/GradePanels/GradePanelsDrawer.h"
#include "game/ui/api/PopupContent.h"

namespace Game::Tower {

namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

// The content box is placed and sized from this, so a wider card moves it along; the label, button
// and bar positions inside the card are plain numbers and do not follow.
constexpr Vector2 CardSize{300.0f, 120.0f};
// The card stands this far right of the point it follows, clear of the tower.
constexpr Vector2 CardOffset{60.0f, 0.0f};
constexpr float ContentWidth = 450.0f;
constexpr Color CardColor{0.12f, 0.15f, 0.22f, 0.9f};
constexpr Color SelectedCardColor{0.13f, 0.59f, 0.95f, 0.95f};
constexpr Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};

Platform::Ui::Label* Text(RectTransform& parent, const char* name, Vector2 at, Vector2 size, float fontSize) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, size);
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(TextColor);
    // Labels lie over buttons and plates; as raycast targets they would catch the pointer in place
    // of what is under them.
    label->SetRaycastTarget(false);
    label->SetRichText(true);
    return label;
}

Platform::Ui::Button* IconButton(RectTransform& parent, const char* name, Vector2 at, const char* caption) {
    RectTransform& rect = UIObjects::CreateFromTopLeft(name, parent, at, {36.0f, 36.0f});
    rect.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({0.25f, 0.28f, 0.35f, 1.0f});
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    Text(rect, "Caption", {0.0f, 0.0f}, {36.0f, 36.0f}, 24.0f)->SetText(caption);
    return button;
}

}  // namespace

GradePanelsDrawer& GradePanelsContent::BuildGradePanels(Platform::Engine::Scene& scene, int layer) {
    RectTransform& canvasRect = UIObjects::Create(scene, CanvasObjectName);
    Platform::Engine::GameObject& canvasObject = canvasRect.GetGameObject();
    canvasObject.SetLayer(layer);
    canvasObject.AddComponent<Platform::Ui::Canvas>()->SetSortingOrder(SortingOrder);
    auto* scaler = canvasObject.AddComponent<Platform::Ui::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::Ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    // Halfway between matching the width and matching the height, so neither alone decides the
    // scale on screens of another shape than 16:9.
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject.AddComponent<Platform::Ui::GraphicRaycaster>();
    RectTransform& container = UIObjects::Create("GradePanels", canvasRect);
    UIObjects::Stretch(container);
    auto* drawer = container.GetGameObject().AddComponent<GradePanelsDrawer>();
    // The drawer builds no panel until both this and the template are set: its pool's create step
    // returns an empty handle otherwise.
    drawer->panelsContainer = &container;
    drawer->gradePanelInfoTemplate = &CreateGradePanel;
    return *drawer;
}

GradePanel& GradePanelsContent::CreateGradePanel(RectTransform& parent) {
    // The root is the followed point; the card hangs off it to the right.
    RectTransform& root = UIObjects::Create("GradePanel", parent);
    // Both anchors sit on the parent's lower left corner and the size is zero, so the anchored
    // position is simply a point measured from that corner.
    root.SetAnchorMin({0.0f, 0.0f});
    root.SetAnchorMax({0.0f, 0.0f});
    root.SetSizeDelta({0.0f, 0.0f});
    Platform::Engine::GameObject& object = root.GetGameObject();
    auto* group = object.AddComponent<Platform::Ui::CanvasGroup>();
    auto* panel = object.AddComponent<GradePanel>();
    panel->canvasGroup = group;
    panel->highlightOnSelection = true;

    RectTransform& bracket = UIObjects::Create("StackBracket", root);
    bracket.SetSizeDelta({0.0f, 0.0f});
    auto* line = bracket.GetGameObject().AddComponent<Platform::Ui::UIPolyline>();
    line->SetThickness(3.0f);
    // A bracket opening right: the two ends reach towards the card.
    line->SetPoints({{12.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {12.0f, 0.0f}});
    panel->stackBracket = line;

    RectTransform& card = UIObjects::Create("Card", root);
    // Anchor and pivot on the left middle put the card's left edge 60 right of the followed point
    // and centre it on that height: it covers 60 to 360 across and 60 up and down.
    card.SetAnchorMin({0.0f, 0.5f});
    card.SetAnchorMax({0.0f, 0.5f});
    card.SetPivot({0.0f, 0.5f});
    card.SetSizeDelta(CardSize);
    card.SetAnchoredPosition(CardOffset);
    auto* plate = card.GetGameObject().AddComponent<Platform::Ui::Image>();
    plate->SetColor(CardColor);
    // The plate keeps both of its colours here, the plain one first and the selected one second;
    // the plain one must equal the colour set above, or a fresh card would differ from an
    // unselected one.
    panel->targetGraphics = {{plate, CardColor, SelectedCardColor}};
    panel->gradeTitleLabel = Text(card, "GradeTitle", {12.0f, 8.0f}, {200.0f, 32.0f}, 26.0f);
    panel->gradeSubTitleLabel = Text(card, "GradeSubTitle", {12.0f, 40.0f}, {200.0f, 24.0f}, 18.0f);
    panel->gradePercentText = Text(card, "GradePercent", {12.0f, 66.0f}, {200.0f, 22.0f}, 18.0f);
    panel->gradePercentSlider =
        Game::UI::PopupContent::ValueBar(card, "GradePercentBar", {12.0f, 94.0f}, {276.0f, 10.0f},
                                         {0.25f, 0.28f, 0.35f, 1.0f}, {1.0f, 0.76f, 0.03f, 1.0f});
    // The two buttons share the title's row: the title ends at 12 + 200 = 212, this button covers
    // 216 to 252 and the next 256 to 292, inside the card's 300.
    panel->zoomInButton = IconButton(card, "ZoomInButton", {216.0f, 8.0f}, "+");
    panel->toggleOnButton = IconButton(card, "ToggleOnButton", {256.0f, 8.0f}, "i");
    panel->offObjects = {&panel->toggleOnButton->GetGameObject()};

    // Starts 8 right of the card, at 300 + 8 = 308, and is as high as the card.
    RectTransform& content =
        UIObjects::CreateFromTopLeft("Content", card, {CardSize.x + 8.0f, 0.0f}, {ContentWidth, CardSize.y});
    content.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(CardColor);
    panel->panelContentEventTrigger = content.GetGameObject().AddComponent<Platform::Ui::EventTrigger>();
    RectTransform& start = UIObjects::CreateFromTopLeft("ContentStart", content, {0.0f, 0.0f}, {0.0f, 0.0f});
    panel->contentStart = &start;
    panel->contentLabel =
        Text(content, "ContentLabel", {12.0f, 8.0f}, {ContentWidth - 24.0f, CardSize.y - 16.0f}, 18.0f);
    // Equals the label's two side margins of 12; the label is 450 - 24 = 426 wide, so change the
    // margins and this together.
    panel->contentPadding = 24.0f;
    panel->minWidth = 200.0f;
    panel->maxWidth = ContentWidth;
    panel->onObjects = {&content.GetGameObject()};
    // A fresh panel starts toggled off: the content, in the on list, is hidden, while the button
    // in the off list stays visible.
    content.GetGameObject().SetActive(false);

    // A child of the root and not of the card, so it can be placed on its own; it starts hidden.
    RectTransform& sat = UIObjects::Create("SATIndicator", root);
    sat.SetSizeDelta({180.0f, 32.0f});
    sat.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({0.30f, 0.69f, 0.31f, 0.95f});
    auto* tab = sat.GetGameObject().AddComponent<GradePanelSATTab>();
    tab->label = Text(sat, "Label", {8.0f, 4.0f}, {164.0f, 24.0f}, 18.0f);
    panel->satIndicator = tab;
    sat.GetGameObject().SetActive(false);
    return *panel;
}

}  // namespace Game::Tower
