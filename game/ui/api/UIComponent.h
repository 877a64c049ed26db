#pragma once

#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Game::UI {

// The base of the window kit's canvas components: the UI behaviour's call-backs, the
// component's own rectangle, and switching its object on and off.
class UIComponent : public Platform::Ui::UIBehaviour {
public:
    // The object's UI rectangle; null when it has none.
    Platform::Ui::RectTransform* RectTransform() const { return GetRectTransform(); }

    // Sets the object's own active flag; nothing happens (no enable or disable
    // call-backs) when it already has that value.
    virtual void ToggleActive(bool isActive);
};

}  // namespace Game::UI
