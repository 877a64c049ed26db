#pragma once

#include "game/ui/api/Fwd.h"
#include "game/ui/api/IAnimatableUIElement.h"
#include "game/ui/api/UIEnums.h"

namespace Game::UI {

// A window's show or hide animation began or finished.
class UIElementAnimateEventArgs {
public:
    UIElementAnimateEventArgs(IAnimatableUIElement* source, UIElementAnimationPhase phase)
        : _source(source), _phase(phase) {}

    IAnimatableUIElement* Source() const { return _source; }
    UIElementAnimationPhase Phase() const { return _phase; }

private:
    IAnimatableUIElement* _source;
    UIElementAnimationPhase _phase;
};

// A popup has changed its visibility: read the popup's IsVisible. Published
// synchronously inside the popup's toggle, after InputPauserChangedEventArgs. The popup
// is only named here: subscribers that read more than its identity include UIPopup.h.
class UIPopupVisibilityChangedEventArgs {
public:
    explicit UIPopupVisibilityChangedEventArgs(UIPopup* popup) : _popup(popup) {}

    UIPopup* Popup() const { return _popup; }

private:
    UIPopup* _popup;
};

}  // namespace Game::UI
