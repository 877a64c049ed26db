/*
 * Ties a form field to the ITabSelector above it: Select only moves the selection, and OnSelect
 * then reports the field to the form.
 */
#include "game/ui/Forms/BasicTabSelectable.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Selectable.h"

namespace Game::UI {

void BasicTabSelectable::Awake() {
    _selectable = GetComponent<Platform::Ui::Selectable>();
    if (ITabSelector* selector = GetComponentInParent<ITabSelector>(true)) {
        // ITabSelector is not itself a Component, so a cast finds the component behind it for the
        // handle; OnSelect casts back.
        _tabSelector = dynamic_cast<Platform::Engine::Component*>(selector);
    }
}

void BasicTabSelectable::Select() {
    if (Platform::Ui::Selectable* selectable = _selectable.Get()) {
        selectable->Select();
    } else if (Platform::Ui::EventSystem* events = Platform::Ui::EventSystem::GetCurrent()) {
        events->SetSelectedGameObject(&GetGameObject());
    }
}

void BasicTabSelectable::OnSelect(Platform::Ui::BaseEventData&) {
    if (auto* selector = dynamic_cast<ITabSelector*>(_tabSelector.Get())) selector->SetSelected(*this);
}

}  // namespace Game::UI
