/*
 * Looks up what an event refers to when asked: its event system, the selection there, and the
 * cameras of the raycasters behind its hits. Each lookup gives null when the system or raycaster
 * is absent.
 */
#include "Platform/Ui/EventData.h"

#include "Platform/Ui/BaseRaycaster.h"
#include "Platform/Ui/EventSystem.h"

namespace Platform::Ui {

BaseEventData::BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}

EventSystem* BaseEventData::GetEventSystem() const { return _eventSystem.Get(); }

Engine::GameObject* BaseEventData::GetSelectedObject() const {
    EventSystem* eventSystem = GetEventSystem();
    return eventSystem ? eventSystem->GetCurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(Engine::GameObject* selected) {
    if (EventSystem* eventSystem = GetEventSystem()) eventSystem->SetSelectedGameObject(selected, *this);
}

// Uses the raycast stored for the press, not the current one, so the two cameras can differ when
// the hits come from different raycasters.
const ICanvasCamera* PointerEventData::GetPressEventCamera() const {
    const BaseRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->GetEventCamera() : nullptr;
}

const ICanvasCamera* PointerEventData::GetEnterEventCamera() const {
    const BaseRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->GetEventCamera() : nullptr;
}

}  // namespace Platform::Ui
