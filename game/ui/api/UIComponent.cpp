#include "game/ui/api/UIComponent.h"

#include "base/sceneobjects/SceneObjectUtils.h"

namespace Runtime::UI {

void UIComponent::ToggleActive(bool isActive) {
    Runtime::SceneObjects::SceneObjectUtils::SetActiveNoGC(GetGameObject(), isActive);
}

}  // namespace Runtime::UI
