#pragma once

#include <memory>

#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

// The sprites a selectable swaps in per state (none: the image's own sprite shows).
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

}  // namespace Platform::Ui
