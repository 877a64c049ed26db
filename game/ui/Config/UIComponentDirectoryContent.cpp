/*
 * The dialog template is made by a call here, while the floating text entry is only a function's
 * address, so no text object is built yet.
 */
#include "game/ui/Config/UIComponentDirectoryContent.h"

#include "game/ui/FloatingText/FloatingTextContent.h"
#include "game/ui/api/Dialogs/DialogContent.h"
#include "game/ui/api/PopupContent.h"

namespace Game::UI {

std::shared_ptr<UIComponentDirectory> UIComponentDirectoryContent::Build() {
    auto directory = std::make_shared<UIComponentDirectory>();
    directory->DialogTemplate = DialogContent::DialogTemplate(PopupContent::WindowAnimation());
    directory->FloatingUITextTemplate = &FloatingTextContent::BuildFloatingUIText;
    return directory;
}

}  // namespace Game::UI
