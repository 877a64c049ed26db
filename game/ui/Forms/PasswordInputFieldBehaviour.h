#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// Shows or masks the password of the field on its object, following a reveal switch.
class PasswordInputFieldBehaviour : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectHandle<SwitchToggle> revealPasswordToggle;
    bool revealByDefault = false;

    // Nothing happens when the object has no input field.
    void SetRevealed(bool reveal);

protected:
    void Awake() override;

private:
    Platform::Engine::ObjectHandle<Platform::Ui::InputField> _inputField;
};

}  // namespace Game::UI
