#pragma once

#include "game/ui/api/Config/UIObjectTemplate.h"

namespace Game::UI {

// The templates the UI services instantiate at run time. Templates are code (the UI
// content functions fill this in when the root scope is built), so there is no JSON form.
struct UIComponentDirectory {
    // A UIDialog at its root: the dialog queue's pool makes one per concurrent need.
    UIObjectTemplate DialogTemplate;
    // A FloatingUIText at its root: one per floating text on screen.
    UIObjectTemplate FloatingUITextTemplate;
};

}  // namespace Game::UI
