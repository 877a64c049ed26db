/*
 * Passes the switch to a shared helper, acting on the whole object.
 */
#include "game/ui/api/UIComponent.h"

#include "base/sceneobjects/SceneObjectUtils.h"

namespace Game::UI {

void UIComponent::ToggleActive(bool isActive) {
    Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(GetGameObject(), isActive);
}

}  // namespace Game::UI
