/*
 * Forwards to the shared helper, switching the whole game object and not just this component.
 */
#include "presentation/UI/UIComponent.h"

#include "core/SceneObjects/SceneObjectUtils.h"

namespace Runtime::UI {

void UIComponent::ToggleActive(bool isActive) {
    Runtime::SceneObjects::SceneObjectUtils::SetActiveNoGC(GetGameObject(), isActive);
}

}  // namespace Runtime::UI
