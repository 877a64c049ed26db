/*
 * Opens and closes a panel by switching its canvas, raycaster and canvas group together, and keeps
 * a click blocker alive only while it is open. Opening comes from a left click, closing from the
 * blocker's callback or from the registry, and all of them go through Toggle. OnConstruct must run
 * first, since it looks up the panel's parts and registers the dropdown. Disabling removes the
 * blocker, and destruction also withdraws the registration.
 */
#include "game/ui/Selection/MultiContentDropdown.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/ClickBlocker.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "game/ui/Selection/IMultiDropdownRegistry.h"
#include "game/ui/api/Positioners/CanvasGroupExtensions.h"

namespace Game::UI {

// Covers an object that goes without OnDestroy having run; after OnDestroy this does nothing,
// because the registry pointer is already empty.
MultiContentDropdown::~MultiContentDropdown() { LeaveRegistry(); }

void MultiContentDropdown::OnConstruct() {
    _dropdownRegistry = Resolver().Resolve<IMultiDropdownRegistry>();
    if (Platform::Engine::GameObject* panel = dropdown.Get()) {
        _dropdownCanvasGroup = panel->GetComponent<Platform::Ui::CanvasGroup>();
        _dropdownCanvas = panel->GetComponent<Platform::Ui::Canvas>();
        _dropdownRaycaster = panel->GetComponent<Platform::Ui::GraphicRaycaster>();
    }
    _dropdownRegistry->RegisterDropdown(*this);
    // Has to follow the lookups above, since Toggle reaches the panel only through those handles.
    Toggle(false);
}

void MultiContentDropdown::Toggle(bool isOn) {
    // Between Destroy and the end of the frame the object still exists; a toggle then
    // would make a blocker that outlives the panel it closes.
    if (_destroyed || GetGameObject().IsPendingDestroy()) return;
    if (isOn) CreateBlocker();
    else DestroyBlocker();
    if (Platform::Ui::CanvasGroup* group = _dropdownCanvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, isOn);
    if (Platform::Ui::GraphicRaycaster* raycaster = _dropdownRaycaster.Get()) raycaster->SetEnabled(isOn);
    if (Platform::Ui::Canvas* canvas = _dropdownCanvas.Get()) canvas->SetEnabled(isOn);
}

void MultiContentDropdown::OnPointerClick(Platform::Ui::PointerEventData& eventData) {
    if (eventData.button != Platform::Ui::PointerEventData::InputButton::Left) return;
    Toggle(true);
}

void MultiContentDropdown::CreateBlocker() {
    // Opening an already open dropdown replaces its blocker instead of stacking a second one.
    DestroyBlocker();
    Platform::Engine::GameObject* panel = dropdown.Get();
    if (!panel) return;
    Platform::Ui::Canvas* rootCanvas = nullptr;
    // The search starts at the panel's parent because the panel carries a canvas of its own, and
    // it stops at the nearest canvas above.
    for (Platform::Engine::Transform* at = panel->GetTransform().GetParent(); at && !rootCanvas; at = at->GetParent()) {
        rootCanvas = at->GetGameObject().GetComponent<Platform::Ui::Canvas>();
    }
    // Without a canvas above the panel there is nothing to catch outside clicks on.
    if (!rootCanvas) return;
    // The callback holds a handle and not a bare this, so a click arriving after the dropdown is
    // gone finds null and does nothing.
    Platform::Engine::ObjectHandle<MultiContentDropdown> self(this);
    _blocker =
        &Platform::Ui::CreateClickBlocker(*rootCanvas, _dropdownCanvas.Get(), rootCanvas->GetSortingOrder(), [self] {
            if (MultiContentDropdown* owner = self.Get()) owner->Toggle(false);
        });
}

void MultiContentDropdown::DestroyBlocker() {
    if (Platform::Engine::GameObject* blocker = _blocker.Get()) Platform::Engine::GameObject::Destroy(*blocker);
    _blocker.Reset();
}

void MultiContentDropdown::OnDisable() {
    CompositeSubscriberComponent::OnDisable();
    DestroyBlocker();
}

void MultiContentDropdown::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    // Set before the cleanup, so a Toggle call from here on cannot create a new blocker.
    _destroyed = true;
    DestroyBlocker();
    LeaveRegistry();
}

void MultiContentDropdown::LeaveRegistry() {
    if (!_dropdownRegistry) return;
    // Emptying the member first makes a repeated call return early, while the local copy keeps the
    // registry alive through the call.
    std::shared_ptr<IMultiDropdownRegistry> registry = std::move(_dropdownRegistry);
    _dropdownRegistry.reset();
    registry->UnregisterDropdown(*this);
}

}  // namespace Game::UI
