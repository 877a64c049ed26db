/*
 * Gives a one-field form its submit cycle: OnPreSubmit puts a fresh cancellation source in
 * CurrentTaskCts and shows the loading view, the subclass runs its operation, and OnPostOperation
 * writes the status line and brings the idle view back. The field's change and submit notices go
 * to the inherited handlers, and CanSubmit joins the base check with the subclass's own.
 */
#include "game/account/Auth/BaseSubmitFormDialog.h"

#include "game/account/Auth/AuthFormFields.h"

namespace Game::Account {

void BaseSubmitFormDialog::OnDestroy() {
    BaseAuthDialog::OnDestroy();
    CancelSource(CurrentTaskCts);
}

void BaseSubmitFormDialog::InitializeDialog() {
    BaseAuthDialog::InitializeDialog();
    Game::UI::ExtendedInputField* field = inputField.Get();
    if (field == nullptr) return;
    (void)field->GetOnValueChanged().AddListener(
        WhileAlive(*this, [](BaseSubmitFormDialog& dialog, const std::string&) { dialog.OnInputChange(); }));
    (void)field->GetOnSubmit().AddListener(WhileAlive(
        *this, [](BaseSubmitFormDialog& dialog, const std::string& text) { dialog.OnInputFieldSubmit(text); }));
}

void BaseSubmitFormDialog::OnShown() {
    BaseAuthDialog::OnShown();
    ClearForm();
    // A submit cancelled by hiding can end without reaching OnPostOperation, so the loading view
    // may still be on from the last time.
    UpdateLoadingView(false);
    OnInputChange();
}

void BaseSubmitFormDialog::OnHidden() {
    BaseAuthDialog::OnHidden();
    if (CurrentTaskCts) CurrentTaskCts->Cancel();
}

void BaseSubmitFormDialog::ClearForm() {
    BaseAuthDialog::ClearForm();
    if (Game::UI::ExtendedInputField* field = inputField.Get()) field->SetText("");
}

bool BaseSubmitFormDialog::CanSubmit() const { return BaseAuthDialog::CanSubmit() && CanSubmitInputData(); }

void BaseSubmitFormDialog::OnPreSubmit() {
    BaseAuthDialog::OnPreSubmit();
    // Cancelled before it is replaced, so that an older submit finds its own token cancelled and
    // cannot report over the new one.
    CancelSource(CurrentTaskCts);
    CurrentTaskCts.emplace(NewOperationSource());
    UpdateLoadingView(true);
}

void BaseSubmitFormDialog::OnPostOperation(bool success, std::string_view message) {
    SetStatusText(message, !success);
    UpdateLoadingView(false);
}

void BaseSubmitFormDialog::UpdateLoadingView(bool isLoading) {
    AuthFormFields::SetObjectsActive(receivingIdleView, !isLoading);
    AuthFormFields::SetObjectsActive(receivingLoadingView, isLoading);
}

}  // namespace Game::Account
