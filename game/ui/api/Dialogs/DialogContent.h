#pragma once

#include <memory>
#include <string>

#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Config/UIObjectTemplate.h"
#include "game/ui/api/Dialogs/DialogButtonDescriptor.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// The message box as the game ships it, for the dialog queue's pool and for the windows
// that keep a box of their own (the load-error dialog, the shop's confirmation).
class DialogContent {
public:
    // The looks of the yes and the no buttons (a switched dialog swaps them).
    static std::shared_ptr<Platform::Ui::Sprite> YesButtonLook();
    static std::shared_ptr<Platform::Ui::Sprite> NoButtonLook();

    // One tool-bar button under `parent`: its look, an icon and a label.
    static DialogButtonDescriptor BuildDialogButton(Platform::Ui::RectTransform& parent, const std::string& name,
                                                    std::shared_ptr<Platform::Ui::Sprite> look);
    // Under `parent`: a popup whose view holds the title bar (title, minimize, close),
    // the icons (sprite, texture, downloaded) beside the text, and the yes, no and cancel
    // buttons. Switched on before it returns, so it has woken and hidden itself; it is not
    // injected (the caller injects it through the container).
    static UIDialog& BuildDialog(Platform::Ui::RectTransform& parent,
                                 std::shared_ptr<const PopupAnimationConfig> animation,
                                 std::shared_ptr<Platform::Ui::Sprite> yesLook,
                                 std::shared_ptr<Platform::Ui::Sprite> noLook);
    // The queue's template: BuildDialog with the shipped looks under the given parent,
    // which must be a UI rectangle.
    static UIObjectTemplate DialogTemplate(std::shared_ptr<const PopupAnimationConfig> animation);
};

}  // namespace Game::UI
