#include "game/ui/api/Positioners/CanvasGroupExtensions.h"

namespace Runtime::UI {

void CanvasGroupExtensions::SetVisible(Platform::Ui::CanvasGroup& canvasGroup, bool visible) {
    canvasGroup.SetAlpha(visible ? 1.0f : 0.0f);
    canvasGroup.SetBlocksRaycasts(visible);
    canvasGroup.SetInteractable(visible);
}

}  // namespace Runtime::UI
