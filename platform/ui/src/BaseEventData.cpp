/*
 * Reaches the selection through the event system the event was made for; when there is none, reads
 * give null and writes do nothing.
 */
#include "Platform/Ui/BaseEventData.h"

#include "Platform/Ui/EventSystem.h"

namespace Platform::Ui {

BaseEventData::BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}

EventSystem* BaseEventData::GetEventSystem() const { return _eventSystem.Get(); }

Engine::GameObject* BaseEventData::GetSelectedObject() const {
    EventSystem* eventSystem = GetEventSystem();
    return eventSystem ? eventSystem->GetCurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(Engine::GameObject* selected) {
    // The event itself goes along, so the select and deselect handlers receive this same object.
    if (EventSystem* eventSystem = GetEventSystem()) eventSystem->SetSelectedGameObject(selected, *this);
}

}  // namespace Platform::Ui
