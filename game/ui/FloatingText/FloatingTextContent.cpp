/*
 * Builds the floating text object in code and returns its root still switched off. The root
 * carries the canvas, the billboard, the clip and FloatingUIText, and a child carries the label.
 * The label is made before the clip and FloatingUIText because both keep a handle to it, and
 * FloatingUIText needs the clip as well.
 */
#include "game/ui/FloatingText/FloatingTextContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UiEnums.h"
#include "game/hud/api/WorldFollow/HorizontalBillboard.h"
#include "game/ui/FloatingText/FloatingUIText.h"
#include "game/ui/FloatingText/FlyUpAnimation.h"
#include "game/ui/Services/WorldCanvasesCameraResolver.h"

namespace Game::UI {

namespace {

// The canvas is laid out in canvas units, a hundred to the world unit.
constexpr float CanvasUnitsPerWorldUnit = 100.0f;
constexpr float TextWidth = 300.0f;
constexpr float TextHeight = 80.0f;
constexpr float ClipSeconds = 1.0f;
constexpr float RiseWorldUnits = 1.5f;

}  // namespace

Platform::Engine::GameObject& FloatingTextContent::BuildFloatingUIText(Platform::Engine::Transform& parent) {
    Platform::Ui::RectTransform& root =
        Platform::Ui::UIObjects::Create(*parent.GetGameObject().GetScene(), "FloatingUIText", &parent);
    Platform::Engine::GameObject& object = root.GetGameObject();
    // Inactive until the pool lends it, so everything below is wired before it wakes.
    object.SetActive(false);
    root.SetSizeDelta({TextWidth, TextHeight});
    // The scale turns canvas units into world units: the 300 by 80 rectangle measures 3 by 0.8 in
    // the world, given a container of scale 1.
    root.GetTransform().SetLocalScale(Platform::Engine::Vector3{1.0f, 1.0f, 1.0f} * (1.0f / CanvasUnitsPerWorldUnit));
    auto* canvas = object.AddComponent<Platform::Ui::Canvas>();
    canvas->SetRenderMode(Platform::Ui::RenderMode::WorldSpace);
    object.AddComponent<WorldCanvasesCameraResolver>()->worldSpaceCanvases = {canvas};
    object.AddComponent<Game::Hud::HorizontalBillboard>();

    Platform::Ui::RectTransform& labelRect = Platform::Ui::UIObjects::Create("Text", root);
    Platform::Ui::UIObjects::Stretch(labelRect);
    auto* label = labelRect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetRichText(false);
    label->SetEnableWordWrapping(false);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);

    auto* animation = object.AddComponent<FlyUpAnimation>();
    animation->clipLength = ClipSeconds;
    // The clip moves the root's own local position, which the root's scale does not shrink, so the
    // rise is in world units, not canvas units.
    animation->riseHeight = RiseWorldUnits;
    animation->fadedGraphic = label;

    auto* text = object.AddComponent<FloatingUIText>();
    text->floatingTextLabel = label;
    text->flyUpAnimation = animation;
    return object;
}

}  // namespace Game::UI
