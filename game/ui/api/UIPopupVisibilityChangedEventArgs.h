#pragma once

namespace Game::UI {

// The window primitive (game/ui/api/UIPopup.h); subscribers that read more than its
// identity include that header.
class UIPopup;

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
