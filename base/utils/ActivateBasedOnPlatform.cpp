/*
 * Picks one of two object lists by device kind when the component wakes; both passes share one
 * helper that takes the wanted state.
 */
#include "base/utils/ActivateBasedOnPlatform.h"

#include "Platform/Engine/GameObject.h"
#include "base/utils/ApplicationUtility.h"

namespace Base::Utils {

namespace {

void SetActiveIfChanged(const std::vector<Platform::Engine::GameObject*>& objects, bool active) {
    for (Platform::Engine::GameObject* object : objects) {
        if (object != nullptr && object->IsActiveSelf() != active) object->SetActive(active);
    }
}

}  // namespace

void ActivateBasedOnPlatform::Awake() { ApplyPlatformActivation(); }

void ActivateBasedOnPlatform::ApplyPlatformActivation() {
    const bool mobile = ApplicationUtility::IsMobilePlatform();
    // The activating pass runs first, so an object wired into both lists ends up inactive on
    // either kind of device.
    SetActiveIfChanged(mobile ? objectsToActivateOnMobile : objectsToActivateOnDesktop, true);
    SetActiveIfChanged(mobile ? objectsToActivateOnDesktop : objectsToActivateOnMobile, false);
}

}  // namespace Base::Utils
