#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"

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

// A message box as its caller describes it; copied on every hand-over. The default has
// no title, no title-bar buttons, no icon, no text and no buttons. `content` is rich
// text: outside texts put into it go through RichTextEscaping first.
struct UIDialogOptions {
    std::string title;
    bool minimizeButton = false;
    bool closeButton = false;
    // The yes button wears the no button's look, the no and cancel buttons the yes one's.
    bool switchButtonsLooks = false;
    std::shared_ptr<Platform::Ui::Sprite> iconSprite;
    std::shared_ptr<const Platform::Ui::Texture2D> iconTexture;
    // A picture to download into the icon.
    std::string iconUrl;
    std::string content;
    // None hides the button.
    std::optional<DialogButtonContent> yesButton;
    std::optional<DialogButtonContent> noButton;
    std::optional<DialogButtonContent> cancelButton;
};

}  // namespace Game::UI
