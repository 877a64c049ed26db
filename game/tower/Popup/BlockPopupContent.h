#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Tower {

class BlockPopup;

// The block popup's template on the UI canvas: a panel at the right edge of the screen
// (no dimmer and no input pause, so the tower stays in play while it shows) with the
// title, the learning row (name, mastery with its bar, the review marker and its tooltip,
// the learn button), the three rewards, and the completed-blocks filter's toggles in one
// toggle group. Built inactive-then-active; the caller injects the returned object.
class BlockPopupContent final {
public:
    static BlockPopup& BuildBlockPopup(Platform::Ui::RectTransform& canvas,
                                       std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
};

}  // namespace Game::Tower
