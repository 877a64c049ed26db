#pragma once

#include "Platform/Ui/Fwd.h"
#include "game/hud/api/Fwd.h"

namespace Game::Hud {

// The notifications' share of the UI scene and their toast template, as an editor would
// have laid them out.
class NotificationsContent {
public:
    // One toast, inactive, under `parent`: a plate with an alpha group, a rich-text label
    // and a close button.
    static UINotificationItemTemplate* BuildNotificationItem(Platform::Ui::RectTransform& parent);
    // Under the canvas: the pre-game and in-game containers (columns along the top edge)
    // and the service's object, wired to them and to the toast template.
    static UINotificationService& BuildNotifications(Platform::Ui::RectTransform& canvas);
};

}  // namespace Game::Hud
