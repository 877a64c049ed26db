/*
 * Assembles the tooltip's object tree in code and wires the parts into a UITooltip. Sizes flow
 * outwards: each label reports a preferred width capped at its bound, the column adds its padding,
 * and the fitter sizes the plate to the result. Placements flow the other way, from the tooltip to
 * the pointer follower through a callback.
 */
#include "game/ui/Tooltips/TooltipContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/Positioners/UIPointerFollower.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/ui/UIText.h"

namespace Game::UI {

namespace {

constexpr Platform::Engine::Color PlateColor{0.08f, 0.09f, 0.13f, 0.94f};
constexpr float FontSize = 20.0f;

UIText* AddText(Platform::Ui::RectTransform& parent, const char* name, float maxWidth) {
    auto* text = Platform::Ui::UIObjects::Create(name, parent).GetGameObject().AddComponent<UIText>();
    text->SetFontSize(FontSize);
    text->SetRaycastTarget(false);
    // This is only the starting cap; UITooltip::SetContent replaces it through the setter, which
    // also marks the layout dirty.
    text->textMaxWidth = maxWidth;
    return text;
}

}  // namespace

UITooltip& TooltipContent::BuildTooltip(Platform::Ui::RectTransform& canvas) {
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create("UITooltip", canvas);
    Platform::Engine::GameObject& object = root.GetGameObject();
    // The components are added while the object is inactive, and it stays so until
    // ToggleActive(true).
    object.SetActive(false);
    root.SetAnchorMin({0.0f, 0.0f});
    root.SetAnchorMax({0.0f, 0.0f});
    // With the pivot in its upper left corner, a plate that grows with its text extends right and
    // down.
    root.SetPivot({0.0f, 1.0f});
    auto* group = object.AddComponent<Platform::Ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    auto* plate = object.AddComponent<Platform::Ui::Image>();
    plate->SetColor(PlateColor);
    plate->SetRaycastTarget(false);
    auto* column = object.AddComponent<Platform::Ui::VerticalLayoutGroup>();
    column->SetPadding(Platform::Ui::RectOffset{14, 14, 10, 10});
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
    auto* fitter = object.AddComponent<Platform::Ui::ContentSizeFitter>();
    fitter->SetHorizontalFit(Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    auto* follower = object.AddComponent<UIPointerFollower>();

    auto* tooltip = object.AddComponent<UITooltip>();
    tooltip->tooltipView = group;
    tooltip->defaultOffset = {16.0f, -16.0f};
    tooltip->defaultPadding = Platform::Ui::RectOffset{8, 8, 8, 8};
    // With a cap of 650 and 14 of padding on either side, the plate gets at most 678 wide.
    tooltip->text = AddText(root, "Text", tooltip->defaultMaxWidth);
    // No formula renderer ships: math text is shown as written, in a label of its own.
    tooltip->texText = AddText(root, "TexText", tooltip->defaultMaxWidth);
    tooltip->rebuildableLayouts = {&root};
    // The callback holds a handle instead of the raw pointer, so a placement sent after the
    // follower is destroyed is dropped.
    Platform::Engine::ObjectHandle<UIPointerFollower> followerHandle(follower);
    tooltip->pointerFollower = [followerHandle](const TooltipPlacement& placement) {
        UIPointerFollower* alive = followerHandle.Get();
        if (!alive) return;
        alive->anchor = placement.Anchor;
        alive->offset = placement.Offset;
        alive->padding = placement.Padding;
        // Follow comes after the three fields are set, so it works from the new placement.
        alive->Follow();
    };
    return *tooltip;
}

}  // namespace Game::UI
