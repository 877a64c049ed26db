/*
 * Shows a message box when loading the game fails and retries the load if the player answers Yes.
 * Load-state messages go to OnGameState, which builds the text and decides how deep the retry has
 * to go, then starts ShowErrorAsync without waiting for it. Sign-in messages can only close the
 * box. The services are resolved in OnConstruct, which has to run before the subscriptions are
 * made.
 */
#include "game/loading/GameEventsDialog.h"

#include <utility>

#include "Platform/Bus/Interfaces.h"
#include "base/utils/CompositeFormat.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/startup/api/GameLoad/GameLoadErrorCodes.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Loading {

using Game::Startup::GameLoadErrorCodes;

// An expired session asks for a total restart whatever the code is. With a live session, a code
// not listed here gives false, which is passed on to the retry.
bool GameEventsDialog::NeedsTotalRestart(int errorCode, bool sessionExpired) {
    return sessionExpired || errorCode == GameLoadErrorCodes::UpdateCheckFailed ||
           errorCode == GameLoadErrorCodes::MissingStudentId || errorCode == GameLoadErrorCodes::GameServicesFailed;
}

void GameEventsDialog::OnConstruct() {
    _gameStates = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    _gameManager = Resolver().Resolve<Game::Startup::IGameManager>();
    _authStates = Resolver().Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>();
    _mainAuthService = Resolver().Resolve<Game::Auth::IAuthenticationServiceCollection>()->GetMainAuthService();
}

std::vector<Platform::Bus::Subscription> GameEventsDialog::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *_gameStates,
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
               Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
            if (args) OnGameState(*args);
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(_authStates->Subscribe([this](const Game::Auth::GameAuthStateChangeEventArgs& args) {
        if (args.State == Game::Auth::GameAuthState::SignedIn) return;
        if (UI::UIDialog* box = dialog.Get()) box->Abort(true);
    }));
    return subscriptions;
}

// The wait for the answer runs on its own, so the game-state announcement (and the load
// that awaits it) is not held until the player answers.
void GameEventsDialog::OnGameState(const Game::Startup::GameLoadStateChangeEventArgs& args) {
    UI::UIDialog* box = dialog.Get();
    // Errors arrive on the same channel as ordinary states, as a derived type, so the cast is what
    // tells them apart.
    const auto* error = dynamic_cast<const Game::Startup::GameLoadErrorEventArgs*>(&args);
    if (!error) {
        if (box) box->Abort(true);
        return;
    }
    const int code = error->ErrorCode();
    // Read when the error arrives and not when the player answers, so a session that expires while
    // the box is open doesn't change the kind of restart.
    const bool expired = _mainAuthService && _mainAuthService->IsExpired();
    const bool blocked = code == GameLoadErrorCodes::BlockedStudent;
    UI::UIDialogOptions options;
    options.title = blocked ? _localization->AppUserBlockedPopupTitle.GetValue()
                            : _localization->FailedToLoadGameDialogTitle.GetValue();
    // Only the message is escaped; the colour tag around the code has to stay markup. The message
    // is passed as an argument, so braces in it are not read as placeholders.
    options.content = Base::Utils::CompositeFormat::Format("{0}\n\nError Code: <color=red>{1}</color>",
                                                           UI::RichTextEscaping::Escape(error->ErrorMessage()), code);
    if (!blocked) options.yesButton = UI::DialogButtonContent(_localization->ReloadGameButtonContent.GetValue());
    ShowErrorAsync(Platform::Engine::ObjectHandle<GameEventsDialog>(this), std::move(options),
                   NeedsTotalRestart(code, expired))
        .Forget();
}

// Static, with a handle in place of this, because the component may be destroyed while the box
// waits for an answer. The parameters are taken by value so that they live in the coroutine.
Platform::Async::Task<void> GameEventsDialog::ShowErrorAsync(Platform::Engine::ObjectHandle<GameEventsDialog> self,
                                                             UI::UIDialogOptions options, bool totalRestart) {
    GameEventsDialog* owner = self.Get();
    UI::UIDialog* box = owner ? owner->dialog.Get() : nullptr;
    if (!box) co_return;
    Platform::Async::Task<UI::UIDialogResult> showing = box->ShowAsync(std::move(options));
    const UI::UIDialogResult result = co_await showing;
    // The pointer from before the wait may be stale, so the handle is asked again.
    owner = self.Get();
    if (result != UI::UIDialogResult::Yes || !owner) co_return;
    // This reference keeps the game manager alive through the retry, even if the component goes
    // away meanwhile.
    std::shared_ptr<Game::Startup::IGameManager> manager = owner->_gameManager;
    Platform::Async::Task<void> retry = manager->RetryFailedGameLoadAsync(totalRestart);
    co_await retry;
}

}  // namespace Game::Loading
