#pragma once

#include "game/ui/api/Fwd.h"

namespace Game::UI {

// The window primitive (presentation/UI/UIPopup.h); subscribers that read more than its
// identity include that header.

// A popup has changed its visibility: read the popup's IsVisible. Published
// synchronously inside the popup's toggle, after InputPauserChangedEventArgs.
class UIPopupVisibilityChangedEventArgs {
public:
    explicit UIPopupVisibilityChangedEventArgs(UIPopup* popup) : _popup(popup) {}

    UIPopup* Popup() const { return _popup; }

private:
    UIPopup* _popup;
};

}  // namespace Game::UI
