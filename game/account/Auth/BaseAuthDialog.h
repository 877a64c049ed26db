#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationStore.h"
#include "game/auth/api/IDataValidator.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Models/FederatedAuthButton.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Account {

// The kinds of account dialog; the sign-in screen shows the one of a kind.
enum class BaseAuthDialogType : int {
    None = 0,
    LoadingSession = 1,
    Login = 2,
    Signup = 3,
    ResetPw = 4,
    ChangePassword = 5,
};

// A form field's text checked by one of the sign-in area's validators, which take an
// absent text too: the field always has one.
class TextFieldValidator final : public Game::Auth::IDataValidator<std::string> {
public:
    using Inner = Game::Auth::IDataValidator<std::optional<std::string>>;

    explicit TextFieldValidator(std::shared_ptr<const Inner> inner) : _inner(std::move(inner)) {}
    Game::Auth::DataValidationResult Validate(const std::string& input) const override;

private:
    std::shared_ptr<const Inner> _inner;
};

// The base of every account form: its window, a success and an error line, submit
// buttons enabled only while the form may be submitted, a lock so that one submit runs
// at a time, the validators of the usual fields and the buttons that sign in through an
// outside identity provider.
//
// Work that ends after the dialog is destroyed touches nothing of it: the federated
// sign-in is cancelled on destruction, and every continuation checks that the dialog
// still lives before it goes on. Hiding a dialog cancels nothing here (signing in hides
// every dialog, and the sign-in must run on).
//
// The status lines show their text as typed: a backend's error or an e-mail cannot open
// markup of its own there.
class BaseAuthDialog : public Game::World::CompositeSubscriberComponent {
public:
    using TextValidator = Game::Auth::IDataValidator<std::string>;

    // Content.
    BaseAuthDialogType DialogType = BaseAuthDialogType::None;
    Platform::Engine::ObjectHandle<Game::UI::UIPopup> popup;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> successLabel;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> errorLabel;
    // Empty handles are skipped.
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>> submitButtons;
    std::vector<Game::UI::FederatedAuthButton> federatedAuthButtons;

    // The guarded submit: nothing when CanSubmit() is false; otherwise the lock is taken,
    // the submit runs and the lock is released whatever its outcome (an error then goes
    // on to the caller). A dialog destroyed meanwhile is not touched again.
    Platform::Async::Task<void> SubmitAsync();
    // Start SubmitAsync without waiting for it; an error that escapes is logged.
    void OnInputFieldSubmit(const std::string& text);
    void OnButtonSubmit();
    // The success line gets the text when not an error, the error line when an error; only
    // the line of that kind shows. An empty text with false clears the status.
    void SetStatusText(std::string_view text, bool isError);
    void OnFederatedAuthButton(const Game::UI::FederatedAuthButton& entry);

    Game::UI::UIPopup* GetPopup() const { return popup.Get(); }
    bool IsVisible() const;
    void HideFederatedAuthButtons();
    bool IsSubmitting() const { return _isSubmitting; }

protected:
    void OnConstruct() override;
    void OnDestroy() override;

    virtual void InitializeDialog();
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void ClearForm();
    virtual bool CanSubmit() const;
    virtual void UpdateSubmitButtonsStates();
    virtual Platform::Async::Task<void> SubmitInternalAsync() = 0;
    virtual void OnPreSubmit();
    virtual void OnPostSubmit();
    virtual void UpdateStatusText() {}
    virtual void OnInputChange();

    Platform::Async::Task<void> OnFederatedAuthButtonAsync(Game::UI::FederatedAuthButton entry,
                                                           Platform::Async::CancellationToken token);

    // A cancellation source for one operation of this dialog, cancelled as well when the
    // dialog is destroyed.
    Platform::Async::CancellationTokenSource NewOperationSource() const;
    // Cancels and drops the source when there is one.
    static void CancelSource(std::optional<Platform::Async::CancellationTokenSource>& source);

    // A listener for a widget's event that calls the action only while the dialog lives,
    // so that a widget outliving its dialog never calls into it.
    template <class D, class F>
    static auto WhileAlive(D& dialog, F action) {
        return [handle = Platform::Engine::ObjectHandle<D>(&dialog), action](auto&&... args) {
            if (D* alive = handle.Get()) action(*alive, std::forward<decltype(args)>(args)...);
        };
    }

    std::shared_ptr<Game::Auth::IAuthenticationService> AuthenticationService;
    std::shared_ptr<const Game::UI::LocalizationDatabase> LocalizationDatabase;
    std::shared_ptr<Game::Auth::IAuthenticationStore> AuthenticationStore;
    std::shared_ptr<const TextValidator> EmailValidator;
    std::shared_ptr<const TextValidator> PasswordValidator;
    std::shared_ptr<const TextValidator> DataExistsValidator;

private:
    std::optional<Platform::Async::CancellationTokenSource> _federatedAuthCts;
    bool _isSubmitting = false;
};

}  // namespace Game::Account
