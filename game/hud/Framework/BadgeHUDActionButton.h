#pragma once

#include "Platform/Ui/IPointerClickHandler.h"
#include "game/hud/Framework/HudActionButtons.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// A HUD button with a badge, hidden when the button is constructed; a feature's button
// shows it when it has news.
class BadgeHUDActionButton : public Game::World::CompositeSubscriberComponent,
                             public Platform::Ui::IPointerClickHandler {
public:
    // Content.
    BadgeElements badgeElements;

protected:
    void OnConstruct() override { badgeElements.SetVisible(false); }
};

}  // namespace Game::Hud
