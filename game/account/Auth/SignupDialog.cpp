/*
 * Collects the sign-up fields, decides whether they may be sent, and runs the sign-up call, whose
 * answer becomes the status text. OnConstruct resolves the services, InitializeDialog hooks the
 * widgets so that edits reach OnInputChange, and SubmitInternalAsync reads the widgets afresh to
 * build the request. The grade travels as a dropdown index, with -1 for no choice, and becomes a
 * configured value only in CreateSignUpInput. _signUpCts belongs to the latest call, so a newer
 * call or the dialog's destruction can cancel it.
 */
#include "game/account/Auth/SignupDialog.h"

#include <string>

#include "game/account/Auth/AuthFormFields.h"

namespace Game::Account {

void SignupDialog::OnConstruct() {
    // Resolved before the base class constructs, so that an override reached from there, such as
    // InitializeDialog with its use of _signUpConfig, does not meet a null pointer.
    _gradeValidator = Resolver().Resolve<Game::Auth::SignUpGradeValidator>();
    _signUpService = Resolver().Resolve<ISignUpService>();
    _signUpConfig = Resolver().Resolve<Game::Auth::SignUpConfig>();
    _gameConfig = Resolver().Resolve<Game::Startup::GameConfig>();
    BaseAuthDialog::OnConstruct();
}

void SignupDialog::OnDestroy() {
    BaseAuthDialog::OnDestroy();
    CancelSource(_signUpCts);
}

void SignupDialog::InitializeDialog() {
    BaseAuthDialog::InitializeDialog();
    ClearForm();
    AuthFormFields::SetValidator(emailInputField, EmailValidator);
    AuthFormFields::SetValidator(passwordInputField, PasswordValidator);
    // Both password fields share one validator, which judges a single text. That the two agree is
    // tested apart from it, in CanSubmit and UpdateStatusText.
    AuthFormFields::SetValidator(confirmPasswordInputField, PasswordValidator);
    AuthFormFields::SetValidator(userNameInputField, DataExistsValidator);
    if (Game::UI::ExtendedDropdown* grades = gradeDropdown.Get()) {
        grades->SetValidator(_gradeValidator);
        (void)grades->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](SignupDialog& dialog, int) { dialog.OnInputChange(); }));
    }
    // The referral field is listened to like the others but got no validator above, since it may
    // stay blank. A handle without a widget is skipped.
    for (const auto* field : {&emailInputField, &userNameInputField, &passwordInputField, &confirmPasswordInputField,
                              &referralUsernameInputField}) {
        Game::UI::ExtendedInputField* input = field->Get();
        if (input == nullptr) continue;
        (void)input->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](SignupDialog& dialog, const std::string&) { dialog.OnInputChange(); }));
        (void)input->GetOnSubmit().AddListener(
            WhileAlive(*this, [](SignupDialog& dialog, const std::string& text) { dialog.OnInputFieldSubmit(text); }));
    }
    // Once only, when it is also one of the submit buttons.
    Platform::Ui::Button* button = signupButton.Get();
    bool bound = false;
    // A button found in submitButtons gets no listener here; adding one to a button already wired
    // would make a single click submit twice.
    for (const auto& submit : submitButtons) bound = bound || (button != nullptr && submit.Get() == button);
    if (button != nullptr && !bound)
        (void)button->GetOnClick().AddListener(
            WhileAlive(*this, [](SignupDialog& dialog) { dialog.OnButtonSubmit(); }));
    InitializeGradeDropdown();
}

// Needs _signUpConfig, so it can run only after OnConstruct. CreateSignUpInput looks the chosen
// index up in the same config.
void SignupDialog::InitializeGradeDropdown() { AuthFormFields::FillGrades(gradeDropdown, *_signUpConfig); }

void SignupDialog::OnShown() {
    BaseAuthDialog::OnShown();
    ClearForm();
    // Called by hand so that whatever depends on the input follows the cleared form, whether or
    // not clearing raised change events.
    OnInputChange();
}

void SignupDialog::ClearForm() {
    BaseAuthDialog::ClearForm();
    for (const auto* field : {&emailInputField, &passwordInputField, &confirmPasswordInputField, &userNameInputField,
                              &referralUsernameInputField}) {
        if (Game::UI::ExtendedInputField* input = field->Get()) input->SetText("");
    }
    // -1 means no grade is chosen; CanSubmit and SubmitInternalAsync both turn away an index below
    // 0.
    if (Game::UI::ExtendedDropdown* grades = gradeDropdown.Get()) grades->SetValue(-1);
}

bool SignupDialog::CanSubmit() const {
    if (!BaseAuthDialog::CanSubmit()) return false;
    if (!EmailValidator->Validate(AuthFormFields::Text(emailInputField)).IsValid) return false;
    // The subject comes from the game's configuration, not from the form: while it is blank,
    // nothing the user types makes the form submittable.
    if (AuthFormFields::IsBlank(_gameConfig->Subject)) return false;
    if (AuthFormFields::IsBlank(AuthFormFields::Text(userNameInputField))) return false;
    const std::string password = AuthFormFields::Text(passwordInputField);
    const std::string confirmation = AuthFormFields::Text(confirmPasswordInputField);
    // Two empty passwords compare equal, so the comparison below would let them pass; the blank
    // checks stop them.
    if (AuthFormFields::IsBlank(password)) return false;
    if (AuthFormFields::IsBlank(confirmation)) return false;
    if (password != confirmation) return false;
    const int grade = AuthFormFields::Grade(gradeDropdown);
    // The range test comes first, so the validator is never asked here about the -1 of an empty
    // choice.
    return grade >= 0 && _gradeValidator->Validate(grade).IsValid;
}

// With "abc" typed and the confirmation still empty this is true; with both empty it is false, so
// a fresh form shows no mismatch.
bool SignupDialog::PasswordsDiffer() const {
    return AuthFormFields::Text(passwordInputField) != AuthFormFields::Text(confirmPasswordInputField);
}

void SignupDialog::UpdateStatusText() {
    if (PasswordsDiffer()) {
        SetStatusText(LocalizationDatabase->PasswordMismatchErrorMsg.GetValue(), true);
    } else {
        // Matching passwords write an empty text, which also wipes an earlier message such as a
        // failed sign-up's error.
        SetStatusText("", false);
    }
}

void SignupDialog::OnPreSubmit() {
    BaseAuthDialog::OnPreSubmit();
    // OnPostSubmit undoes this switch. Without that second call the form would keep showing its
    // signing-up objects.
    SetSigningUpState(true);
    UpdateSubmitButtonsStates();
}

void SignupDialog::OnPostSubmit() {
    BaseAuthDialog::OnPostSubmit();
    SetSigningUpState(false);
    UpdateSubmitButtonsStates();
}

void SignupDialog::SetSigningUpState(bool isSigningUp) {
    AuthFormFields::SetObjectsActive(signingUpObjects, isSigningUp);
    // The two lists are meant to be disjoint: an object in both would end up in the state set by
    // this second call.
    AuthFormFields::SetObjectsActive(notSigningUpObjects, !isSigningUp);
}

Game::PlatformData::LumenspireSignUpInput SignupDialog::CreateSignUpInput() const {
    Game::PlatformData::LumenspireSignUpInput input;
    input.Email = AuthFormFields::Text(emailInputField);
    input.PreferredName = AuthFormFields::Text(userNameInputField);
    input.Grade = AuthFormFields::GradeValue(*_signUpConfig, AuthFormFields::Grade(gradeDropdown));
    input.Password = AuthFormFields::Text(passwordInputField);
    input.Subject = _gameConfig->Subject;
    input.ReferredByUsername = AuthFormFields::Text(referralUsernameInputField);
    return input;
}

Platform::Async::Task<void> SignupDialog::SubmitInternalAsync() {
    // CreateSignUpInput turns the index into a configured grade, so a submit without a choice ends
    // before a request is built or a running one is cancelled.
    if (AuthFormFields::Grade(gradeDropdown) < 0) co_return;
    CancelSource(_signUpCts);
    _signUpCts.emplace(NewOperationSource());
    // The token and the service are held in locals because the members may change or vanish while
    // the coroutine is suspended. A newer submit replaces _signUpCts, but this call still checks
    // its own token.
    const Platform::Async::CancellationToken token = _signUpCts->Token();
    const Platform::Engine::ObjectHandle<SignupDialog> self(this);
    const std::shared_ptr<ISignUpService> service = _signUpService;
    Platform::Async::Task<Base::Results::APIResponse<>> signUp = service->SignUpAsync(CreateSignUpInput(), token);
    const Base::Results::APIResponse<> response = co_await signUp;
    // A sign-up replaced by another, or one whose dialog went, has nothing more to say.
    if (self.Get() == nullptr || token.IsCancellationRequested()) co_return;
    if (response.Success()) {
        SetStatusText(LocalizationDatabase->SuccessfullySignedUpMessage.GetValue(), false);
    } else {
        // A failure that brings no error text shows an empty status rather than reading an empty
        // optional.
        SetStatusText(response.Error().value_or(""), true);
    }
}

}  // namespace Game::Account
