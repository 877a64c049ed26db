/*
 * Runs the e-mail and password login. InitializeDialog wires the fields and toggles and then fills
 * them through LoadFields; SubmitInternalAsync sends what the fields hold under a token from
 * _loginCts and writes the outcome to the status line. The flag _holdsRememberedPassword links the
 * fill, the edits and the reveal toggle. Separately, auth state events switch between the
 * logging-in and the not-logged-in objects.
 */
#include "game/account/Auth/LoginDialog.h"

#include <string>

#include "game/account/Auth/AuthFormFields.h"

namespace Game::Account {

void LoginDialog::OnConstruct() {
    _authStateSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>();
    // The subscriber is resolved before the base step, because SubscribeToEvents dereferences it.
    BaseAuthDialog::OnConstruct();
}

std::vector<Platform::Bus::Subscription> LoginDialog::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_authStateSubscriber->Subscribe(
        [this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnSignInEvent(args); }));
    return subscriptions;
}

void LoginDialog::OnDestroy() {
    BaseAuthDialog::OnDestroy();
    CancelSource(_loginCts);
}

void LoginDialog::InitializeDialog() {
    BaseAuthDialog::InitializeDialog();
    if (Game::UI::ExtendedInputField* email = emailInputField.Get()) {
        email->SetValidator(EmailValidator);
        (void)email->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](LoginDialog& dialog, const std::string&) { dialog.OnInputChange(); }));
        (void)email->GetOnSubmit().AddListener(
            WhileAlive(*this, [](LoginDialog& dialog, const std::string& text) { dialog.OnInputFieldSubmit(text); }));
    }
    if (Game::UI::ExtendedInputField* password = passwordInputField.Get()) {
        password->SetValidator(PasswordValidator);
        (void)password->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](LoginDialog& dialog, const std::string&) { dialog.OnPasswordEdited(); }));
        (void)password->GetOnSubmit().AddListener(
            WhileAlive(*this, [](LoginDialog& dialog, const std::string& text) { dialog.OnInputFieldSubmit(text); }));
    }
    if (Platform::Ui::Toggle* remember = rememberMeToggle.Get()) {
        (void)remember->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](LoginDialog& dialog, bool on) { dialog.AuthenticationStore->SetRememberMe(on); }));
    }
    if (Platform::Ui::Toggle* reveal = revealPasswordToggle.Get()) {
        (void)reveal->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](LoginDialog& dialog, bool on) { dialog.OnRevealChanged(on); }));
    }
    // The listeners are attached by now, so the fill is heard as edits, and LoadFields has to set
    // its flag after it. ClearForm is not overridden in this class, so nothing here empties the
    // two filled fields.
    LoadFields();
    ClearForm();
}

void LoginDialog::LoadFields() {
    const bool rememberMe = AuthenticationStore->RememberMe();
    const std::string email = rememberMe ? AuthenticationStore->Email().value_or("") : std::string();
    const std::string password = rememberMe ? AuthenticationStore->Password().value_or("") : std::string();
    // Set without a notice, since the content type is put back to Password directly below.
    if (Platform::Ui::Toggle* reveal = revealPasswordToggle.Get()) reveal->SetIsOnWithoutNotify(false);
    if (Game::UI::ExtendedInputField* field = emailInputField.Get()) field->SetText(email);
    if (Game::UI::ExtendedInputField* field = passwordInputField.Get()) {
        // Masked before the text goes in, so the remembered password does not land in a field that
        // still shows clear text.
        field->SetContentType(Platform::Ui::InputField::ContentType::Password);
        field->SetText(password);
    }
    // After the fill's own change notices, which read as edits.
    _holdsRememberedPassword = !password.empty();
    // Without a notice, because the toggle's listener would write the value just read back to the
    // store.
    if (Platform::Ui::Toggle* remember = rememberMeToggle.Get()) remember->SetIsOnWithoutNotify(rememberMe);
}

void LoginDialog::OnPasswordEdited() {
    // Any change notice ends the remembered state, including the one from the emptying in
    // OnRevealChanged. For example, revealing an untouched "abc" empties the field and drops the
    // flag; if "xy" is then typed, hiding and revealing again keeps "xy".
    _holdsRememberedPassword = false;
    OnInputChange();
}

void LoginDialog::OnRevealChanged(bool reveal) {
    Game::UI::ExtendedInputField* field = passwordInputField.Get();
    if (field == nullptr) return;
    // Emptied before the content type changes; the other way round, the untouched password would
    // sit in a clear-text field for a moment.
    if (reveal && _holdsRememberedPassword) field->SetText("");
    field->SetContentType(reveal ? Platform::Ui::InputField::ContentType::Standard
                                 : Platform::Ui::InputField::ContentType::Password);
}

void LoginDialog::OnShown() {
    BaseAuthDialog::OnShown();
    ClearForm();
}

bool LoginDialog::CanSubmit() const {
    if (!BaseAuthDialog::CanSubmit()) return false;
    const Game::UI::ExtendedInputField* email = emailInputField.Get();
    const Game::UI::ExtendedInputField* password = passwordInputField.Get();
    // Both fields are needed: with either one absent, the form cannot be submitted.
    if (email == nullptr || password == nullptr) return false;
    return EmailValidator->Validate(email->GetText()).IsValid &&
           PasswordValidator->Validate(password->GetText()).IsValid;
}

void LoginDialog::OnPreSubmit() {
    BaseAuthDialog::OnPreSubmit();
    // After the base step, so that the buttons reflect whatever state that step has set;
    // OnPostSubmit keeps the same order.
    UpdateSubmitButtonsStates();
}

void LoginDialog::OnPostSubmit() {
    BaseAuthDialog::OnPostSubmit();
    UpdateSubmitButtonsStates();
}

Platform::Async::Task<void> LoginDialog::SubmitInternalAsync() {
    // At most one login of this dialog stays current. The earlier one is cancelled first, so when
    // its answer arrives its own token makes it return without overwriting the new login's status.
    CancelSource(_loginCts);
    _loginCts.emplace(NewOperationSource());
    const Platform::Async::CancellationToken token = _loginCts->Token();
    const Platform::Engine::ObjectHandle<LoginDialog> self(this);
    const std::shared_ptr<Game::Auth::IAuthenticationService> service = AuthenticationService;
    // The texts are copied out before the wait, so later edits do not change the login under way.
    // An absent field gives an empty string.
    std::string email = emailInputField.Get() ? emailInputField.Get()->GetText() : std::string();
    std::string password = passwordInputField.Get() ? passwordInputField.Get()->GetText() : std::string();
    Platform::Async::Task<Base::Results::APIResponse<>> login =
        service->LoginWithEmailPasswordAsync(std::move(email), std::move(password), token);
    const Base::Results::APIResponse<> response = co_await login;
    // A login replaced by another, or one whose dialog went, has nothing more to say.
    if (self.Get() == nullptr || token.IsCancellationRequested()) co_return;
    if (response.Success()) {
        SetStatusText(LocalizationDatabase->SuccessfullyLoggedInMessage.GetValue(), false);
    } else {
        SetStatusText(response.Error().value_or(""), true);
    }
}

void LoginDialog::OnSignInEvent(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    // Only SigningIn counts as logging in; every other state, SignedIn included, brings the
    // not-logged-in objects back.
    UpdateObjectsBasedOnLogging(args.State == Game::Auth::GameAuthState::SigningIn);
}

void LoginDialog::UpdateObjectsBasedOnLogging(bool isLoggingIn) {
    AuthFormFields::SetObjectsActive(loggingInObjects, isLoggingIn);
    AuthFormFields::SetObjectsActive(notLoggedInObjects, !isLoggingIn);
}

}  // namespace Game::Account
