/*
 * Collects a preferred name, a grade and a referral name and sends them to the profile completion
 * service. Bus events drive the popup: a completion request opens it, and a sign-in state other
 * than SignedIn closes it. Edits in the three inputs lead to OnInputChange, while
 * CanSubmitInputData decides whether the form may go out. A submit takes its token from the base
 * class's CurrentTaskCts and reports through OnPostOperation.
 */
#include "game/account/Auth/CompleteProfileDialog.h"

#include <optional>
#include <string>

#include "game/account/Auth/AuthFormFields.h"

namespace Game::Account {

void CompleteProfileDialog::OnConstruct() {
    _signUpConfig = Resolver().Resolve<Game::Auth::SignUpConfig>();
    _profileCompletionService = Resolver().Resolve<Game::Profile::IProfileCompletionService>();
    _gradeValidator = Resolver().Resolve<Game::Auth::SignUpGradeValidator>();
    _requestSubscriber =
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::Startup::CompleteProfileRequestedEventArgs>>();
    _authStateSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>();
    _answerer = _profileCompletionService->RegisterAnswerer();
    // Comes last, so that the services and subscribers are already set for whatever the base calls
    // from here on, such as SubscribeToEvents or InitializeDialog.
    BaseSubmitFormDialog::OnConstruct();
}

std::vector<Platform::Bus::Subscription> CompleteProfileDialog::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_requestSubscriber->Subscribe(
        [this](const Game::Startup::CompleteProfileRequestedEventArgs& args) { OnCompleteProfileRequested(args); }));
    subscriptions.push_back(_authStateSubscriber->Subscribe(
        [this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnGameAuthStateChange(args); }));
    return subscriptions;
}

void CompleteProfileDialog::OnDestroy() {
    BaseSubmitFormDialog::OnDestroy();
    _answerer.Dispose();
}

void CompleteProfileDialog::InitializeDialog() {
    BaseSubmitFormDialog::InitializeDialog();
    ClearForm();
    AuthFormFields::SetValidator(inputField, DataExistsValidator);
    if (Game::UI::ExtendedDropdown* grades = gradeDropdown.Get()) {
        grades->SetValidator(_gradeValidator);
        (void)grades->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](CompleteProfileDialog& dialog, int) { dialog.OnInputChange(); }));
    }
    if (Game::UI::ExtendedInputField* referral = referralUsernameInputField.Get()) {
        (void)referral->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](CompleteProfileDialog& dialog, const std::string&) { dialog.OnInputChange(); }));
    }
    InitializeGradeDropdown();
}

void CompleteProfileDialog::InitializeGradeDropdown() { AuthFormFields::FillGrades(gradeDropdown, *_signUpConfig); }

void CompleteProfileDialog::ClearForm() {
    BaseSubmitFormDialog::ClearForm();
    // -1 stands for no grade chosen; CanSubmitInputData refuses it, so a cleared form cannot be
    // sent.
    if (Game::UI::ExtendedDropdown* grades = gradeDropdown.Get()) grades->SetValue(-1);
    if (Game::UI::ExtendedInputField* referral = referralUsernameInputField.Get()) referral->SetText("");
}

bool CompleteProfileDialog::CanSubmitInputData() const {
    if (AuthFormFields::IsBlank(AuthFormFields::Text(inputField))) return false;
    const int grade = AuthFormFields::Grade(gradeDropdown);
    // The range check comes first, so the validator is not asked about a negative grade. The
    // referral name plays no part here: it may stay blank.
    return grade >= 0 && _gradeValidator->Validate(grade).IsValid;
}

void CompleteProfileDialog::OnCompleteProfileRequested(const Game::Startup::CompleteProfileRequestedEventArgs&) {
    if (Game::UI::UIPopup* window = popup.Get()) window->Toggle(true);
}

void CompleteProfileDialog::OnGameAuthStateChange(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    if (args.State == Game::Auth::GameAuthState::SignedIn) return;
    if (Game::UI::UIPopup* window = popup.Get()) window->Toggle(false);
}

Platform::Async::Task<void> CompleteProfileDialog::SubmitInternalAsync() {
    const Platform::Async::CancellationToken token =
        CurrentTaskCts ? CurrentTaskCts->Token() : Platform::Async::CancellationToken::None();
    // The token, this handle and the service pointer are locals of the coroutine, so they outlive
    // the dialog if it is destroyed during the wait. After the wait, the handle must be tested
    // before any member is touched.
    const Platform::Engine::ObjectHandle<CompleteProfileDialog> self(this);
    const std::shared_ptr<Game::Profile::IProfileCompletionService> service = _profileCompletionService;
    // The referral optional is engaged even when the field is blank, so the service gets a string
    // and not nullopt.
    Platform::Async::Task<Base::Results::APIResponse<>> completion = service->TryCompleteProfileAsync(
        AuthFormFields::Text(inputField),
        AuthFormFields::GradeValue(*_signUpConfig, AuthFormFields::Grade(gradeDropdown)),
        std::optional<std::string>(AuthFormFields::Text(referralUsernameInputField)), token);
    const Base::Results::APIResponse<> response = co_await completion;
    // Hidden or destroyed meanwhile: the dialog reports nothing more.
    if (self.Get() == nullptr || token.IsCancellationRequested()) co_return;
    OnPostOperation(response.Success(), response.Error().value_or(""));
    // Closing comes after the report, when the operation is over, so the cancel in OnHidden has
    // nothing left to stop. A failure leaves the popup open with its error, ready for another try.
    if (response.Success()) {
        if (Game::UI::UIPopup* window = popup.Get()) window->Toggle(false);
    }
}

}  // namespace Game::Account
