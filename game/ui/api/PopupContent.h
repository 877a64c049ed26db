#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// The window kit's popup skeleton as the UI scene lays its windows out.
class PopupContent {
public:
    // The shipped window animation: the view opens from 0.85 past 1.05 back to 1 over
    // 0.2 s and closes to 0.85 over 0.1 s, over a dimmer that fades to 60 % black.
    static std::shared_ptr<const PopupAnimationConfig> WindowAnimation();

    // Under `parent`, built inactive (the caller switches it on once it has wired what it
    // adds): a root stretched over the parent with a full-screen dimmer and a centred view
    // of `viewSize` with a plate, and the UIPopup at the root. The view is the root's last
    // child, so what the caller puts in it is drawn over the plate.
    static UIPopup& BuildPopup(Platform::Ui::RectTransform& parent, const std::string& name,
                               std::shared_ptr<const PopupAnimationConfig> animation,
                               Platform::Engine::Vector2 viewSize);
    // The view of a popup built above.
    static Platform::Ui::RectTransform& View(UIPopup& popup);
    // A bar from 0 to 1 that shows a value (the player does not drag it), placed from
    // `parent`'s top-left corner: a track of `track` and a fill of `fill` over it.
    static Platform::Ui::Slider* ValueBar(Platform::Ui::RectTransform& parent, const std::string& name,
                                          Platform::Engine::Vector2 at, Platform::Engine::Vector2 size,
                                          Platform::Engine::Color track, Platform::Engine::Color fill);
};

}  // namespace Game::UI
