#pragma once

#include "game/ui/api/UIEnums.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

// A window made of a view component and the popup that shows or hides it. Showing and
// hiding go through SetVisible, which a window extends to act on its own state.
template <class TView>
class BaseWindow : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    TView* view = nullptr;
    Game::UI::UIPopup* popup = nullptr;

    virtual void SetVisible(bool visible, Game::UI::UIElementVisibilityFlags flags) {
        if (popup) popup->Toggle(visible, flags);
    }
    void SetVisible(bool visible) { SetVisible(visible, Game::UI::UIElementVisibilityFlags::None); }
    bool IsVisible() const { return popup && popup->IsVisible(); }
};

}  // namespace Game::Tower
