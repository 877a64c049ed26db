/*
 * Sends a password-reset request for the typed e-mail, using the base form's field, loading view
 * and cancellation source. The same EmailValidator serves the field and CanSubmitInputData, so
 * what the field accepts and what may be submitted agree.
 */
#include "game/account/Auth/ResetPasswordDialog.h"

#include <memory>

#include "game/account/Auth/AuthFormFields.h"

namespace Game::Account {

void ResetPasswordDialog::InitializeDialog() {
    BaseSubmitFormDialog::InitializeDialog();
    AuthFormFields::SetValidator(inputField, EmailValidator);
}

bool ResetPasswordDialog::CanSubmitInputData() const {
    return EmailValidator->Validate(AuthFormFields::Text(inputField)).IsValid;
}

Platform::Async::Task<void> ResetPasswordDialog::SubmitInternalAsync() {
    const Platform::Async::CancellationToken token =
        CurrentTaskCts ? CurrentTaskCts->Token() : Platform::Async::CancellationToken::None();
    const Platform::Engine::ObjectHandle<ResetPasswordDialog> self(this);
    // This shared pointer keeps the service alive through the wait even if the dialog, and its own
    // pointer with it, is destroyed.
    const std::shared_ptr<Game::Auth::IAuthenticationService> service = AuthenticationService;
    Platform::Async::Task<Base::Results::APIResponse<>> request =
        service->RequestResetPasswordAsync(AuthFormFields::Text(inputField), token);
    const Base::Results::APIResponse<> response = co_await request;
    // Hidden or destroyed meanwhile: the dialog reports nothing more.
    if (self.Get() == nullptr || token.IsCancellationRequested()) co_return;
    if (response.Success()) {
        // Both branches go through OnPostOperation, which also ends the loading view.
        OnPostOperation(true, LocalizationDatabase->ConfirmationCodeSentMessage.GetValue());
    } else {
        OnPostOperation(false, response.Error().value_or(""));
    }
}

}  // namespace Game::Account
