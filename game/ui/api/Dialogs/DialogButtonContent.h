#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Ui/Sprite.h"

namespace Game::UI {

// What one button of a message box shows: an icon, a text, or both.
struct DialogButtonContent {
    DialogButtonContent(std::shared_ptr<Platform::Ui::Sprite> icon, std::string text)
        : Icon(std::move(icon)), Text(std::move(text)) {}
    explicit DialogButtonContent(std::string text) : Text(std::move(text)) {}
    explicit DialogButtonContent(std::shared_ptr<Platform::Ui::Sprite> icon) : Icon(std::move(icon)) {}

    std::shared_ptr<Platform::Ui::Sprite> Icon;
    std::string Text;
};

}  // namespace Game::UI
