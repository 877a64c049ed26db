#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/UIEvent.h"

namespace Game::UI {

// Passes on the selection events of whatever UI element its object is, so a widget can
// follow a field it does not own. A handler may attach or detach others while it runs.
class UISelectListener : public Platform::Engine::Component,
                         public Platform::Ui::ISelectHandler,
                         public Platform::Ui::IUpdateSelectedHandler,
                         public Platform::Ui::IDeselectHandler,
                         public Platform::Ui::ISubmitHandler,
                         public Platform::Ui::ICancelHandler {
public:
    using Event = Platform::Ui::UIEvent<Platform::Ui::BaseEventData&>;

    Event OnSelectEvent;
    Event OnUpdateSelectedEvent;
    Event OnDeselectEvent;
    Event OnSubmitEvent;
    Event OnCancelEvent;

    void OnSelect(Platform::Ui::BaseEventData& eventData) override { OnSelectEvent.Invoke(eventData); }
    void OnUpdateSelected(Platform::Ui::BaseEventData& eventData) override { OnUpdateSelectedEvent.Invoke(eventData); }
    void OnDeselect(Platform::Ui::BaseEventData& eventData) override { OnDeselectEvent.Invoke(eventData); }
    void OnSubmit(Platform::Ui::BaseEventData& eventData) override { OnSubmitEvent.Invoke(eventData); }
    void OnCancel(Platform::Ui::BaseEventData& eventData) override { OnCancelEvent.Invoke(eventData); }
};

}  // namespace Game::UI
