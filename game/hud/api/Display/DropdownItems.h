#pragma once

#include "Platform/Ui/Dropdown.h"

namespace Game::Hud {

// The entries of an open dropdown as its closed control looks: a light field with dark
// text, each `itemHeight` tall, clicking as the other buttons do.
class DropdownItems {
public:
    static Platform::Ui::Dropdown::ItemBuilder Builder(float width, float itemHeight, float textSize);
};

}  // namespace Game::Hud
