#pragma once

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/RaycastResult.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// The UI's event hub: the selected object (with select and deselect events), the merged
// ray casts of every enabled raycaster, and once a frame (its Update) the input module
// on its object, which turns the pointer and navigation input fed to it into events.
// The first enabled one is current.
class EventSystem : public UIBehaviour {
public:
    static EventSystem* GetCurrent();

    Engine::GameObject* GetCurrentSelectedGameObject() const { return _selected.Get(); }
    Engine::GameObject* GetFirstSelectedGameObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedGameObject(Engine::GameObject* selected) { _firstSelected = selected; }
    // Deselects the current object, then selects this one (null selects nothing); a
    // call from inside a select or deselect handler is refused and logged.
    void SetSelectedGameObject(Engine::GameObject* selected);
    void SetSelectedGameObject(Engine::GameObject* selected, BaseEventData& eventData);
    bool IsAlreadySelecting() const { return _selecting; }

    // Pixels a pressed pointer must move before a drag begins.
    int GetPixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }
    bool GetSendNavigationEvents() const { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool value) { _sendNavigationEvents = value; }

    // Every enabled raycaster's hits at the pointer, best first, into the caller's list
    // (cleared first).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    void RaycastAll(Engine::Vector2 screenPosition, std::vector<RaycastResult>& results);
    // The ranking: cameras drawn later first; then sorting layer; overlay canvases by
    // sorting order, then drawing order; then sorting order, depth within one raycaster,
    // distance, and the order found.
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

    // Whether the pointer is over a UI object (the input module's last hit for it).
    bool IsPointerOverGameObject(int pointerId) const;
    // The enabled input module on this object, or null.
    UIInputModule* GetCurrentInputModule() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::ObjectHandle<Engine::GameObject> _selected;
    Engine::ObjectHandle<Engine::GameObject> _firstSelected;
    bool _selecting = false;
    int _pixelDragThreshold = 10;
    bool _sendNavigationEvents = true;
    std::vector<Engine::ObjectHandle<BaseRaycaster>> _raycasters;
};

}  // namespace Platform::Ui
