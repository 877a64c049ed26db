/*
 * Matches the object's active flag to the platform at wake-up, calling SetActive only when the
 * flag differs.
 */
#include "game/ui/Positioners/HideOnMobile.h"

#include "Platform/Engine/GameObject.h"
#include "base/utils/ApplicationUtility.h"

namespace Game::UI {

void HideOnMobile::Awake() {
    const bool show = !Base::Utils::ApplicationUtility::IsMobilePlatform();
    if (GetGameObject().IsActiveSelf() != show) GetGameObject().SetActive(show);
}

}  // namespace Game::UI
