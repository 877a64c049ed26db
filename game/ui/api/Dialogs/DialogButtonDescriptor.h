#pragma once

#include <optional>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "game/ui/api/Dialogs/UIDialogOptions.h"

namespace Game::UI {

// The parts of one button of a dialog's tool bar; any but the button may be missing.
struct DialogButtonDescriptor {
    Platform::Engine::ObjectHandle<Platform::Ui::Button> Button;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> Icon;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> Text;
    // Gives the button its look (yes or no).
    Platform::Engine::ObjectHandle<Platform::Ui::Image> ButtonImage;

    // The button is shown exactly when there is content; its icon when the content has
    // one, its label when the content's text is not blank.
    void SetContent(const std::optional<DialogButtonContent>& content) const;
};

}  // namespace Game::UI
