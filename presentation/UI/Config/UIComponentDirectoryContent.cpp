/*
 * Fills a new directory with the templates for dialogs and floating texts. The dialog template is
 * made around the popup window animation, the floating text one is the address of its builder.
 */
#include "presentation/UI/Config/UIComponentDirectoryContent.h"

#include "presentation/UI/Dialogs/DialogContent.h"
#include "presentation/UI/FloatingText/FloatingTextContent.h"
#include "presentation/UI/PopupContent.h"

namespace Runtime::UI {

std::shared_ptr<UIComponentDirectory> UIComponentDirectoryContent::Build() {
    auto directory = std::make_shared<UIComponentDirectory>();
    directory->DialogTemplate = DialogContent::DialogTemplate(PopupContent::WindowAnimation());
    directory->FloatingUITextTemplate = &FloatingTextContent::BuildFloatingUIText;
    return directory;
}

}  // namespace Runtime::UI
