/*
 * Builds an invisible button stretched over the canvas and sorted one step below the panel, so
 * that a click beside the panel runs onClick. Destroying the returned object is left to the
 * caller.
 */
#include "Platform/Ui/ClickBlocker.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"

namespace Platform::Ui {

Engine::GameObject& CreateClickBlocker(Canvas& canvas, const Canvas* panel, int fallbackOrder,
                                       std::function<void()> onClick) {
    RectTransform& blocker = UIObjects::Create(*canvas.GetGameObject().GetScene(), "Blocker", &canvas.GetTransform());
    Engine::GameObject& object = blocker.GetGameObject();
    object.SetLayer(canvas.GetGameObject().GetLayer());
    UIObjects::Stretch(blocker);
    auto* own = object.AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingLayerID(panel ? panel->GetSortingLayerID() : 0);
    // A panel at order 30000 puts the blocker at 29999, over canvases of lower order but under the
    // panel.
    own->SetSortingOrder((panel ? panel->GetSortingOrder() : fallbackOrder) - 1);
    object.AddComponent<GraphicRaycaster>();
    // The clear image is there to be hit by raycasts, not seen.
    object.AddComponent<Image>()->SetColor(Engine::Color::Clear());
    (void)object.AddComponent<Button>()->GetOnClick().AddListener(std::move(onClick));
    // Otherwise a non-interactable group above would make the button deaf to clicks.
    object.AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    return object;
}

}  // namespace Platform::Ui
