/*
 * Fits an object with the components it needs to draw and take input as its own canvas, reusing
 * those already there.
 */
#include "game/ui/api/UIComponentExtension.h"

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/GraphicRaycaster.h"

namespace Game::UI {

void UIComponentExtension::RequireCanvasRaycasterGroup(const Platform::Engine::Component& component,
                                                       bool overrideSorting, int sortingOrder) {
    // The canvas comes first because the raycaster works on it. The sorting is written to an
    // existing canvas too, replacing its former values.
    if (auto* canvas = RequireComponent<Platform::Ui::Canvas>(component)) {
        canvas->SetOverrideSorting(overrideSorting);
        canvas->SetSortingOrder(sortingOrder);
    }
    RequireComponent<Platform::Ui::GraphicRaycaster>(component);
    RequireComponent<Platform::Ui::CanvasGroup>(component);
}

UISelectListener* UIComponentExtension::RequireSelectListener(const Platform::Engine::Component& component) {
    return RequireComponent<UISelectListener>(component);
}

}  // namespace Game::UI
