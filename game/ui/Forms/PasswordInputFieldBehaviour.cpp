/*
 * Switches an input field between plain and masked text. Awake finds the field, listens to the
 * optional toggle, then applies the default to both.
 */
#include "game/ui/Forms/PasswordInputFieldBehaviour.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/InputField.h"
#include "game/ui/api/Forms/SwitchToggle.h"

namespace Game::UI {

void PasswordInputFieldBehaviour::SetRevealed(bool reveal) {
    Platform::Ui::InputField* field = _inputField.Get();
    if (field == nullptr) return;
    field->SetContentType(reveal ? Platform::Ui::InputField::ContentType::Standard
                                 : Platform::Ui::InputField::ContentType::Password);
    // Redraws the text already typed, so it follows the new content type at once.
    field->ForceLabelUpdate();
}

void PasswordInputFieldBehaviour::Awake() {
    _inputField = GetGameObject().GetComponent<Platform::Ui::InputField>();
    if (SwitchToggle* toggle = revealPasswordToggle.Get()) {
        // The listener holds a handle instead of a bare pointer, so a toggle that outlives this
        // behaviour calls into nothing.
        Platform::Engine::ObjectHandle<PasswordInputFieldBehaviour> self = this;
        (void)toggle->onValueChanged.AddListener([self](bool reveal) {
            if (PasswordInputFieldBehaviour* behaviour = self.Get()) behaviour->SetRevealed(reveal);
        });
    }
    // Called directly, so the default also applies without a toggle.
    SetRevealed(revealByDefault);
    if (SwitchToggle* toggle = revealPasswordToggle.Get()) toggle->Set(revealByDefault, false);
}

}  // namespace Game::UI
