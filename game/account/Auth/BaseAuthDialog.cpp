/*
 * Runs what the account forms share: wiring widgets to handlers, guarding the submit, showing the
 * status and signing in through an outside provider. A button or field submit goes through
 * SubmitAsync, which takes the lock, awaits the derived form's SubmitInternalAsync and releases
 * the lock. A provider button instead starts a cancellable sign-in, and pressing one again
 * replaces the sign-in still running. Both paths take a handle to the dialog before they wait and
 * test it afterwards, since the dialog may be destroyed in between.
 */
#include "game/account/Auth/BaseAuthDialog.h"

#include <exception>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/Validation/DataExistsValidator.h"
#include "game/auth/api/Validation/EmailValidator.h"
#include "game/auth/api/Validation/PasswordValidator.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Account {

Game::Auth::DataValidationResult TextFieldValidator::Validate(const std::string& input) const {
    // The optional is always engaged, so an empty field reaches the inner validator as a present
    // but empty text, not as an absent one.
    return _inner->Validate(std::optional<std::string>(input));
}

void BaseAuthDialog::OnConstruct() {
    AuthenticationService = Resolver().Resolve<Game::Auth::IAuthenticationServiceCollection>()->GetMainAuthService();
    LocalizationDatabase = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    AuthenticationStore = Resolver().Resolve<Game::Auth::IAuthenticationStore>();
    // One set per dialog: no form shares its validators with another.
    EmailValidator = std::make_shared<TextFieldValidator>(std::make_shared<Game::Auth::EmailValidator>());
    PasswordValidator = std::make_shared<TextFieldValidator>(std::make_shared<Game::Auth::PasswordValidator>());
    DataExistsValidator = std::make_shared<TextFieldValidator>(std::make_shared<Game::Auth::DataExistsValidator>());
    // Runs after the services and validators are set, so an override can already use them.
    // OnInputChange comes last to give the submit buttons and status their first state.
    InitializeDialog();
    OnInputChange();
}

void BaseAuthDialog::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    CancelSource(_federatedAuthCts);
}

void BaseAuthDialog::InitializeDialog() {
    if (Game::UI::UIPopup* window = popup.Get()) {
        (void)window->onShow.AddListener(WhileAlive(*this, [](BaseAuthDialog& dialog) { dialog.OnShown(); }));
        (void)window->onHide.AddListener(WhileAlive(*this, [](BaseAuthDialog& dialog) { dialog.OnHidden(); }));
    }
    for (const auto& handle : submitButtons) {
        if (Platform::Ui::Button* button = handle.Get())
            (void)button->GetOnClick().AddListener(
                WhileAlive(*this, [](BaseAuthDialog& dialog) { dialog.OnButtonSubmit(); }));
    }
    // Each listener keeps its own copy of the entry, so a click passes on the provider that
    // belongs to that button.
    for (const Game::UI::FederatedAuthButton& entry : federatedAuthButtons) {
        if (Platform::Ui::Button* button = entry.Button.Get())
            (void)button->GetOnClick().AddListener(
                WhileAlive(*this, [entry](BaseAuthDialog& dialog) { dialog.OnFederatedAuthButton(entry); }));
    }
}

void BaseAuthDialog::ClearForm() {
    for (Platform::Ui::Label* label : {successLabel.Get(), errorLabel.Get()}) {
        if (label == nullptr) continue;
        label->SetText("");
        label->GetGameObject().SetActive(false);
    }
}

// An override that adds conditions must keep this one: SubmitAsync relies on it alone to turn away
// a second submit.
bool BaseAuthDialog::CanSubmit() const { return !_isSubmitting; }

void BaseAuthDialog::UpdateSubmitButtonsStates() {
    const bool canSubmit = CanSubmit();
    for (const auto& handle : submitButtons) {
        if (Platform::Ui::Button* button = handle.Get()) button->SetInteractable(canSubmit);
    }
}

// Only takes the lock. The buttons' look follows when UpdateSubmitButtonsStates next runs.
void BaseAuthDialog::OnPreSubmit() { _isSubmitting = true; }

void BaseAuthDialog::OnPostSubmit() { _isSubmitting = false; }

void BaseAuthDialog::OnInputChange() {
    UpdateSubmitButtonsStates();
    UpdateStatusText();
}

Platform::Async::Task<void> BaseAuthDialog::SubmitAsync() {
    // Nothing suspends between this check and OnPreSubmit, so a second click handled while the
    // first submit waits finds the lock taken and ends here.
    if (!CanSubmit()) co_return;
    const Platform::Engine::ObjectHandle<BaseAuthDialog> self(this);
    OnPreSubmit();
    // The error is kept instead of leaving at once, so that success and failure both pass the
    // liveness check and the release of the lock below.
    std::exception_ptr failure;
    try {
        Platform::Async::Task<void> submit = SubmitInternalAsync();
        co_await submit;
    } catch (...) {
        failure = std::current_exception();
    }
    if (self.Get() == nullptr) {
        // The dialog went while its submit ran: nothing of it is left to release, and its
        // cancellation is no error of anybody's.
        if (failure == nullptr) co_return;
        try {
            // Rethrown just to learn its type: a cancellation ends quietly, and any other error
            // goes on to the caller without touching the dialog. While the dialog lives, a
            // cancellation is passed on like other errors.
            std::rethrow_exception(failure);
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        }
    }
    OnPostSubmit();
    if (failure != nullptr) std::rethrow_exception(failure);
}

void BaseAuthDialog::OnInputFieldSubmit(const std::string& /*text*/) { Platform::Async::Forget(SubmitAsync()); }

void BaseAuthDialog::OnButtonSubmit() { Platform::Async::Forget(SubmitAsync()); }

// Both lines are written on each call, so a message of the other kind never stays behind. After an
// error "Wrong code", a success "Sent" empties and hides the error line and shows "Sent" in the
// other.
void BaseAuthDialog::SetStatusText(std::string_view text, bool isError) {
    if (Platform::Ui::Label* success = successLabel.Get()) {
        Game::UI::RichTextEscaping::SetOutsideText(*success, isError ? std::string_view() : text);
        success->GetGameObject().SetActive(!isError);
    }
    if (Platform::Ui::Label* error = errorLabel.Get()) {
        Game::UI::RichTextEscaping::SetOutsideText(*error, isError ? text : std::string_view());
        error->GetGameObject().SetActive(isError);
    }
}

void BaseAuthDialog::OnFederatedAuthButton(const Game::UI::FederatedAuthButton& entry) {
    // The earlier sign-in is cancelled before its source is replaced, so its token reports the
    // cancellation when it resumes and its late result is dropped.
    CancelSource(_federatedAuthCts);
    _federatedAuthCts.emplace(NewOperationSource());
    Platform::Async::Forget(OnFederatedAuthButtonAsync(entry, _federatedAuthCts->Token()));
}

// The entry is taken by value because the coroutine can outlive the caller's reference to it.
Platform::Async::Task<void> BaseAuthDialog::OnFederatedAuthButtonAsync(Game::UI::FederatedAuthButton entry,
                                                                       Platform::Async::CancellationToken token) {
    const Platform::Engine::ObjectHandle<BaseAuthDialog> self(this);
    // This local copy keeps the service alive through the wait even if the dialog, and its own
    // pointer, are gone.
    const std::shared_ptr<Game::Auth::IAuthenticationService> service = AuthenticationService;
    Platform::Async::Task<Game::Auth::FederatedSignInResult> signIn =
        service->FederatedSignInAsync(entry.Provider, token);
    const Game::Auth::FederatedSignInResult result = co_await signIn;
    // A sign-in replaced by another, or one whose dialog went, has nothing more to say.
    if (self.Get() == nullptr || token.IsCancellationRequested()) co_return;
    // Success changes no status line here, and neither does a failure that brings no text.
    if (!result.Success && result.Error && !result.Error->empty()) SetStatusText(*result.Error, true);
}

bool BaseAuthDialog::IsVisible() const {
    const Game::UI::UIPopup* window = popup.Get();
    return window != nullptr && window->IsVisible();
}

// Deactivates the whole object of each button; its listener stays attached.
void BaseAuthDialog::HideFederatedAuthButtons() {
    for (const Game::UI::FederatedAuthButton& entry : federatedAuthButtons) {
        if (Platform::Ui::Button* button = entry.Button.Get()) button->GetGameObject().SetActive(false);
    }
}

Platform::Async::CancellationTokenSource BaseAuthDialog::NewOperationSource() const {
    return Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()});
}

void BaseAuthDialog::CancelSource(std::optional<Platform::Async::CancellationTokenSource>& source) {
    if (!source) return;
    // Cancelling comes first, because the running operation holds a token and not the source, and
    // after the reset there would be nothing left to cancel it through.
    source->Cancel();
    source.reset();
}

}  // namespace Game::Account
