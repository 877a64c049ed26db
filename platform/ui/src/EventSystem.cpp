/*
 * Holds the selected object, drives the input module and ranks raycast hits. On Update, only the
 * runtime's current event system lets its first enabled module process input. RaycastAll gathers
 * the hits of the active raycasters and sorts them front to back. A change of selection tells the
 * old object first, then the new one, and refuses any further change until both handlers are done.
 */
#include "Platform/Ui/EventSystem.h"

#include <algorithm>

#include "Platform/Log/Debug.h"
#include "Platform/Ui/BaseRaycaster.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/ExecuteEvents.h"
#include "Platform/Ui/ICanvasCamera.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

EventSystem* EventSystem::GetCurrent() {
    UIRuntime* runtime = UIRuntime::TryCurrent();
    return runtime ? runtime->CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable() { UIRuntime::Current().Register(*this); }

void EventSystem::OnDisable() {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->Unregister(*this);
}

void EventSystem::Update() {
    // Several event systems can be registered; without this test each would process the same
    // input.
    if (GetCurrent() != this) return;
    if (UIInputModule* module = GetCurrentInputModule()) module->Process();
}

UIInputModule* EventSystem::GetCurrentInputModule() const {
    for (UIInputModule* module : GetComponents<UIInputModule>()) {
        if (module->IsActiveAndEnabled()) return module;
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(Engine::GameObject* selected) {
    BaseEventData eventData(this);
    SetSelectedGameObject(selected, eventData);
}

void EventSystem::SetSelectedGameObject(Engine::GameObject* selected, BaseEventData& eventData) {
    // Reached when a select or deselect handler tries to select something itself: the request is
    // logged and dropped, and the outer change goes on.
    if (_selecting) {
        Log::Debug::LogError("Attempting to select " + (selected ? selected->GetName() : std::string("nothing")) +
                                 " while already selecting an object.",
                             this);
        return;
    }
    // Selecting the same object again sends neither event.
    if (selected == _selected.Get()) return;
    _selecting = true;
    Engine::GameObject* previous = _selected.Get();
    ExecuteEvents::Execute<IDeselectHandler>(previous, eventData, &IDeselectHandler::OnDeselect);
    // Changed between the two calls: a deselect handler still finds the old object selected, a
    // select handler finds the new one.
    _selected = selected;
    // A deselect handler may have destroyed what is to be selected.
    ExecuteEvents::Execute<ISelectHandler>(_selected.Get(), eventData, &ISelectHandler::OnSelect);
    _selecting = false;
}

// True when a lies in front of b. The first key that differs decides; larger values win except for
// distance and index. An open list at order 30000 thus ranks before its blocker at 29999 on the
// same layer when the earlier keys are equal.
bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* moduleA = a.module.Get();
    const BaseRaycaster* moduleB = b.module.Get();
    if (moduleA != moduleB && moduleA && moduleB) {
        const ICanvasCamera* cameraA = moduleA->GetEventCamera();
        const ICanvasCamera* cameraB = moduleB->GetEventCamera();
        // Camera depth counts only when both hits have a camera; against an overlay canvas the
        // sorting layer is the next key.
        if (cameraA && cameraB && cameraA->GetDepth() != cameraB->GetDepth())
            return cameraA->GetDepth() > cameraB->GetDepth();
        // Canvases are drawn by sorting layer first, overlay ones too: the ranking follows.
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (moduleA->GetSortOrderPriority() != moduleB->GetSortOrderPriority())
            return moduleA->GetSortOrderPriority() > moduleB->GetSortOrderPriority();
        if (moduleA->GetRenderOrderPriority() != moduleB->GetRenderOrderPriority())
            return moduleA->GetRenderOrderPriority() > moduleB->GetRenderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depths are compared only within one raycaster; between two of them the distance is the next
    // key.
    if (a.depth != b.depth && moduleA == moduleB) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    // Earlier contents are dropped, so a caller can pass the same vector again and keep its
    // capacity.
    results.clear();
    UIRuntime& runtime = UIRuntime::Current();
    // Handles, as a raycaster may go while another casts; kept from cast to cast.
    _raycasters.assign(runtime.Raycasters().begin(), runtime.Raycasters().end());
    for (const auto& handle : _raycasters) {
        BaseRaycaster* raycaster = handle.Get();
        if (raycaster && raycaster->IsActive()) raycaster->Raycast(eventData, results);
    }
    _raycasters.clear();
    // Stable, so hits that tie on every key keep the order in which the raycasters were asked.
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

// Casts with a temporary event in which only the position is filled in, for callers without a
// pointer event.
void EventSystem::RaycastAll(Engine::Vector2 screenPosition, std::vector<RaycastResult>& results) {
    PointerEventData eventData(this);
    eventData.position = screenPosition;
    RaycastAll(eventData, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const UIInputModule* module = GetCurrentInputModule();
    // Without an enabled input module the answer is false.
    return module && module->IsPointerOverGameObject(pointerId);
}

}  // namespace Platform::Ui
