/*
 * Applies optional content to the parts of one dialog button, skipping parts that are missing.
 */
#include "game/ui/api/Dialogs/DialogButtonDescriptor.h"

#include "Platform/Engine/GameObject.h"
#include "base/utils/StringUtils.h"

namespace Game::UI {

void DialogButtonDescriptor::SetContent(const std::optional<DialogButtonContent>& content) const {
    Platform::Ui::Button* button = Button.Get();
    if (!button) return;
    button->GetGameObject().SetActive(content.has_value());
    if (!content) return;
    if (Platform::Ui::Image* icon = Icon.Get()) {
        icon->GetGameObject().SetActive(content->Icon != nullptr);
        // A null icon is passed on too, so a reused button does not keep the override of its
        // previous content.
        icon->SetOverrideSprite(content->Icon);
    }
    if (Platform::Ui::Label* text = Text.Get()) {
        // A text of spaces alone counts as none and hides the label.
        const bool hasText = !Base::Utils::StringUtils::IsNullOrWhiteSpace(content->Text);
        text->GetGameObject().SetActive(hasText);
        text->SetText(content->Text);
    }
}

}  // namespace Game::UI
