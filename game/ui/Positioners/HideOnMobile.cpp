#include "game/ui/Positioners/HideOnMobile.h"

#include "Platform/Engine/GameObject.h"
#include "base/utils/ApplicationUtility.h"

namespace Runtime::UI {

void HideOnMobile::Awake() {
    const bool show = !Runtime::Utils::ApplicationUtility::IsMobilePlatform();
    if (GetGameObject().IsActiveSelf() != show) GetGameObject().SetActive(show);
}

}  // namespace Runtime::UI
