#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "game/auth/api/IDataValidator.h"
#include "game/ui/api/Forms/ValidationState.h"

namespace Game::UI {

// A text field that shows its validator's verdict: the message in its error label and,
// with a sprite-swap transition, the error sprite while the text is invalid. Setting a
// validator validates at once, so an empty required field shows its message straight away.
class ExtendedInputField : public Platform::Ui::InputField {
public:
    using Validator = Game::Auth::IDataValidator<std::string>;

    std::shared_ptr<Platform::Ui::Sprite> normalSprite;
    std::shared_ptr<Platform::Ui::Sprite> errorSprite;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> errorLabel;

    const std::shared_ptr<const Validator>& GetValidator() const { return _validator; }
    void SetValidator(std::shared_ptr<const Validator> validator);
    void RefreshState(SelectionState state);

protected:
    void Awake() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::shared_ptr<const Validator> _validator;
};

}  // namespace Game::UI
