/*
 * Prefills the field with the stored name, checks what is typed, asks for a confirmation and sends
 * the change to the user details service. The base dialog supplies the form frame, and the
 * overrides here plug in the field, the checks and the submit coroutine. Every name check works on
 * the trimmed text from GetNewPreferredName or on the same blank test, so the button and the
 * submit agree on what is blank. _changeUsernameCts holds the change in progress; destruction and
 * leaving GameReady both cancel through it.
 */
#include "game/account/Profile/ChangeDisplayNameDialog.h"

#include <string_view>
#include <utility>

#include "Platform/Ui/Utf8.h"
#include "base/sceneobjects/RectTransformUtil.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/StringUtils.h"
#include "game/ui/api/Dialogs/UIDialogOptions.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Account {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

// Encodes the single code point back to UTF-8 so that the string-based blank check can judge it;
// trimming and the blank check therefore share one definition of white space.
bool IsWhiteSpace(char32_t codePoint) {
    return Base::Utils::StringUtils::IsNullOrWhiteSpace(Platform::Ui::Utf8::Encode(std::u32string_view(&codePoint, 1)));
}

// White space as the blank check counts it, Unicode spaces included, off both ends.
std::string TrimWhiteSpace(const std::string& text) {
    // Works on code points because a Unicode space takes several bytes in UTF-8 (U+3000 takes
    // three), so stepping by bytes could cut a character apart.
    const std::u32string codePoints = Platform::Ui::Utf8::Decode(text);
    std::size_t begin = 0;
    // The end is exclusive. For two spaces, "Ana" and one space, size is 6, begin stops at 2 and
    // end at 5, so three code points are kept. Text made of white space alone ends with begin
    // equal to end and gives an empty string.
    std::size_t end = codePoints.size();
    while (begin < end && IsWhiteSpace(codePoints[begin])) ++begin;
    while (end > begin && IsWhiteSpace(codePoints[end - 1])) --end;
    return Platform::Ui::Utf8::Encode(std::u32string_view(codePoints).substr(begin, end - begin));
}

}  // namespace

void ChangeDisplayNameDialog::OnConstruct() {
    _profileChanges = Resolver().Resolve<Platform::Bus::IPublisher<Game::UI::UserProfileChangeEventArgs>>();
    _gameStates = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _dialogs = Resolver().Resolve<Game::UI::IDialogService>();
    _userDetails = Resolver().Resolve<IUserDetailsService>();
    BaseAuthDialog::OnConstruct();
}

void ChangeDisplayNameDialog::OnDestroy() {
    BaseAuthDialog::OnDestroy();
    // A change still waiting for its answer sees the cancelled token or the dead handle when it
    // resumes, and returns without touching the dialog.
    CancelSource(_changeUsernameCts);
}

std::vector<Platform::Bus::Subscription> ChangeDisplayNameDialog::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // The lambda holds a plain this, so the subscription handed back to the caller must not
    // outlive the dialog.
    subscriptions.push_back(SubscribeAsync(
        *_gameStates, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                             CancellationToken token) { return OnGameLoadStateChanged(std::move(args), token); }));
    return subscriptions;
}

void ChangeDisplayNameDialog::InitializeDialog() {
    BaseAuthDialog::InitializeDialog();
    Game::UI::ExtendedInputField* field = usernameField.Get();
    // Without a field there is nothing to listen to, and CanSubmit stays false.
    if (!field) return;
    field->SetValidator(DataExistsValidator);
    (void)field->GetOnValueChanged().AddListener(
        WhileAlive(*this, [](ChangeDisplayNameDialog& dialog, const std::string&) { dialog.OnInputChange(); }));
    (void)field->GetOnSubmit().AddListener(WhileAlive(
        *this, [](ChangeDisplayNameDialog& dialog, const std::string& text) { dialog.OnInputFieldSubmit(text); }));
}

void ChangeDisplayNameDialog::OnShown() {
    ClearForm();
    OnInputChange();
    const auto student = _stateContainer->CurrentStudent();
    // A missing student and a student without a preferred name both prefill an empty string.
    UpdateUI(student ? student->PreferredName.value_or("") : std::string());
    // The status is cleared last: UpdateStatusText treats an empty name as an error, so a refresh
    // while the field was being emptied and refilled could have left that message behind.
    SetStatusText("", false);
}

void ChangeDisplayNameDialog::ClearForm() {
    BaseAuthDialog::ClearForm();
    if (Game::UI::ExtendedInputField* field = usernameField.Get()) field->SetText("");
}

void ChangeDisplayNameDialog::UpdateUI(const std::string& preferredName) {
    if (Game::UI::ExtendedInputField* field = usernameField.Get()) field->SetText(preferredName);
}

std::string ChangeDisplayNameDialog::GetNewPreferredName() const {
    const Game::UI::ExtendedInputField* field = usernameField.Get();
    return field ? TrimWhiteSpace(field->GetText()) : std::string();
}

bool ChangeDisplayNameDialog::CanSubmit() const {
    const Game::UI::ExtendedInputField* field = usernameField.Get();
    return BaseAuthDialog::CanSubmit() && field && !Base::Utils::StringUtils::IsNullOrWhiteSpace(field->GetText());
}

// Expects a name already trimmed, since the comparison is exact. With "Ana" stored, "Ana" is
// refused as unchanged when checkUnchanged is set, while "ana" passes as a new name.
std::optional<std::string> ChangeDisplayNameDialog::CheckPreferredName(const std::string& name,
                                                                       bool checkUnchanged) const {
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(name))
        return LocalizationDatabase->InvalidUsernameErrorMsg.GetValue();
    if (checkUnchanged) {
        const auto student = _stateContainer->CurrentStudent();
        if (student && student->PreferredName && *student->PreferredName == name)
            return LocalizationDatabase->UsernameUnchangedMsg.GetValue();
    }
    return std::nullopt;
}

void ChangeDisplayNameDialog::UpdateStatusText() {
    // The unchanged test is left out while typing: the field opens with the current name, which
    // would otherwise count as an error before the student has edited anything.
    const auto error = CheckPreferredName(GetNewPreferredName(), false);
    if (error) SetStatusText(*error, true);
    else SetStatusText("", false);
}

void ChangeDisplayNameDialog::OnPreSubmit() {
    BaseAuthDialog::OnPreSubmit();
    // Editing here means that the change is running: the edit objects replace the view objects
    // until OnPostSubmit swaps them back.
    SetIsEditing(true);
    UpdateSubmitButtonsStates();
}

void ChangeDisplayNameDialog::OnPostSubmit() {
    BaseAuthDialog::OnPostSubmit();
    SetIsEditing(false);
    UpdateSubmitButtonsStates();
}

void ChangeDisplayNameDialog::SetIsEditing(bool isEditing) {
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(editModeObjects, isEditing);
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(viewModeObjects, !isEditing);
    // Swapping the active objects can change what the layout has to place, so it is rebuilt after
    // both lists are set.
    if (Platform::Ui::RectTransform* view = mainView.Get())
        Base::SceneObjects::RectTransformUtil::RebuildLayoutsRecursively(*view);
}

// The name is taken by value so that the coroutine owns its copy across the wait for the answer.
Task<bool> ChangeDisplayNameDialog::ConfirmUsernameChangeAsync(std::string newUsername) {
    Game::UI::UIDialogOptions options;
    options.title = LocalizationDatabase->ChangeUsernameDialogTitle.GetValue();
    // The message box's text is markup: the typed name goes in as typed.
    options.content = Base::Utils::CompositeFormat::Format(LocalizationDatabase->ChangeUsernameDialogMessage.GetValue(),
                                                           Game::UI::RichTextEscaping::Escape(newUsername));
    options.closeButton = true;
    options.minimizeButton = false;
    options.yesButton = Game::UI::DialogButtonContent(LocalizationDatabase->YesButtonText.GetValue());
    options.noButton = Game::UI::DialogButtonContent(LocalizationDatabase->NoButtonText.GetValue());
    auto asking = _dialogs->ShowDialogAsync(std::move(options));
    const Game::UI::UIDialogResult answer = co_await asking;
    // Any answer other than Yes counts as a refusal, closing the box included.
    co_return answer == Game::UI::UIDialogResult::Yes;
}

Task<void> ChangeDisplayNameDialog::SubmitInternalAsync() {
    // Taken before the first wait: the coroutine can resume after the dialog is destroyed, so self
    // is tested after each co_await before a member is used.
    const Platform::Engine::ObjectHandle<ChangeDisplayNameDialog> self(this);
    const std::string name = GetNewPreferredName();
    // The full check runs at submit, now with the unchanged test, so a refused name never reaches
    // the message box or the service.
    if (const auto error = CheckPreferredName(name, true)) {
        SetStatusText(*error, true);
        co_return;
    }
    auto confirming = ConfirmUsernameChangeAsync(name);
    const bool confirmed = co_await confirming;
    if (!self.Get() || !confirmed) co_return;

    // An earlier change is cancelled before emplace replaces its source. The token is then kept in
    // a local, so it can still be read after the wait without going through the member.
    CancelSource(_changeUsernameCts);
    _changeUsernameCts.emplace(NewOperationSource());
    const CancellationToken token = _changeUsernameCts->Token();
    auto changing = _userDetails->ChangeUsernameAsync(name, token);
    const UserDetailsChangeResult result = co_await changing;
    // Cancelled (the game left GameReady, or the window went): the change ends quietly.
    if (!self.Get() || token.IsCancellationRequested()) co_return;
    if (!result.Success) {
        SetStatusText(result.Error, true);
        co_return;
    }
    SetStatusText(LocalizationDatabase->UsernameSuccessfullyChangedMessage.GetValue(), false);
    // The student is read from the container after the change has succeeded, not carried over from
    // before the request.
    _profileChanges->Publish(Game::UI::UserProfileInfoChangeEventArgs(_stateContainer->CurrentStudent()));
}

// Null arguments are ignored, and any state but GameReady closes the window. Nothing here waits,
// so a completed task is returned.
Task<void> ChangeDisplayNameDialog::OnGameLoadStateChanged(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
    if (args && args->GameState() != Game::Startup::GameState::GameReady) {
        if (Game::UI::UIPopup* window = popup.Get())
            window->Toggle(false, Game::UI::UIElementVisibilityFlags::ForceChangeDontAnimate);
        CancelSource(_changeUsernameCts);
    }
    return Platform::Async::CompletedTask();
}

}  // namespace Game::Account
