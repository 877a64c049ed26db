#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/Forms/ITabSelectable.h"

namespace Game::UI {

// A form field in the Tab order. Selected by the pointer, navigation or Tab, it tells its
// form, so the next Tab goes to the field after it.
class BasicTabSelectable : public Platform::Engine::Component,
                           public ITabSelectable,
                           public Platform::Ui::ISelectHandler {
public:
    int Id() const override { return static_cast<int>(GetInstanceID()); }
    // The control on this object, or else the object itself becomes the selection.
    void Select() override;
    void OnSelect(Platform::Ui::BaseEventData& eventData) override;

protected:
    void Awake() override;

private:
    // Held as its component, so a form destroyed first is never called.
    Platform::Engine::ObjectHandle<Platform::Engine::Component> _tabSelector;
    Platform::Engine::ObjectHandle<Platform::Ui::Selectable> _selectable;
};

}  // namespace Game::UI
