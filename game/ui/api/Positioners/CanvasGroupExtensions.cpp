/*
 * Hides a subtree without deactivating its object; raycasts are switched too, since invisible
 * elements could still catch clicks.
 */
#include "game/ui/api/Positioners/CanvasGroupExtensions.h"

namespace Game::UI {

void CanvasGroupExtensions::SetVisible(Platform::Ui::CanvasGroup& canvasGroup, bool visible) {
    canvasGroup.SetAlpha(visible ? 1.0f : 0.0f);
    canvasGroup.SetBlocksRaycasts(visible);
    canvasGroup.SetInteractable(visible);
}

}  // namespace Game::UI
