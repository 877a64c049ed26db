#pragma once

#include "Platform/Async/Task.h"
#include "game/account/Auth/BaseSubmitFormDialog.h"

namespace Game::Account {

// Asks the identity service to send a password-reset message to the e-mail typed in its
// field; the reset itself is completed outside the game. The answer is the same whether
// or not the address has an account. Hiding the dialog cancels a request that runs.
class ResetPasswordDialog : public BaseSubmitFormDialog {
protected:
    void InitializeDialog() override;
    bool CanSubmitInputData() const override;
    Platform::Async::Task<void> SubmitInternalAsync() override;
};

}  // namespace Game::Account
