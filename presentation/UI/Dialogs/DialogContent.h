#pragma once

#include <memory>

#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "presentation/UI/PopupAnimationConfig.h"

namespace Runtime::UI {

class UIDialog;

// The message box as the game's content builds it.
class DialogContent {
public:
    // A popup root whose view holds the title bar with its minimise and close buttons,
    // the icons (sprite, texture, downloaded picture), the text and the yes, no and
    // cancel buttons. The yes and no looks are the buttons' own, which the box swaps when
    // asked. Not injected: the caller's container injects the tree.
    static UIDialog& BuildDialog(Platform::Ui::RectTransform& parent,
                                 std::shared_ptr<const PopupAnimationConfig> animation,
                                 std::shared_ptr<Platform::Ui::Sprite> yesLook = nullptr,
                                 std::shared_ptr<Platform::Ui::Sprite> noLook = nullptr);
};

}  // namespace Runtime::UI
