/*
 * Keeps a raycaster registered with the UI runtime while it is enabled, for
 * EventSystem::RaycastAll to find.
 */
#include "Platform/Ui/BaseRaycaster.h"

#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

void BaseRaycaster::OnEnable() { UIRuntime::Current().Register(*this); }

void BaseRaycaster::OnDisable() {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->Unregister(*this);
}

}  // namespace Platform::Ui
