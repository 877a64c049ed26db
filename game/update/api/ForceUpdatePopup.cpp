/*
 * Drives the update dialog from bus messages and button presses. A newer-version result queues the
 * popup with the dialog service; ShowAsync then puts a completion source in _tcs, and the showing
 * lasts until Complete takes that source and sets a result. Hiding the window, an up-to-date
 * result, a game-state message and a repeated ShowAsync all go through Complete, so the first to
 * come decides the result and later ones find nothing pending. Pressing the button opens the store
 * and changes the texts but does not end the showing.
 */
#include "game/update/api/ForceUpdatePopup.h"

#include <exception>
#include <utility>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Game::Update {

namespace {

// The running platform's store page, none when it has no store.
std::optional<std::string> StorePage(const Game::Startup::AppUpdateConfig& config) {
    try {
        return config.GetURL();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void ForceUpdatePopup::OnConstruct() {
    _updateChecks = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Update::UpdateCheckEventArgs>>();
    _gameStates = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _appUpdateConfig = Resolver().Resolve<Game::Startup::AppUpdateConfig>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    _dialogService = Resolver().Resolve<UI::IDialogService>();
    _urlService = Resolver().TryResolve<Game::Startup::IApplicationUrlService>();
    // The services are resolved on each call, but the listeners are added once. Bound twice, one
    // press would run OnUpdateButton twice.
    if (_bound) return;
    _bound = true;
    if (Platform::Ui::Button* button = updateButton.Get())
        button->GetOnClick().AddListener([this] { OnUpdateButton(); });
    // Makes hiding the window, by whatever route, the end of the showing. With no showing pending,
    // Complete does nothing.
    if (UI::UIPopup* window = popup.Get()) window->onHide.AddListener([this] { Complete(UI::UIDialogResult::Close); });
}

std::vector<Platform::Bus::Subscription> ForceUpdatePopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Update::UpdateCheckEventArgs>(
        *_updateChecks,
        [this](std::shared_ptr<const Game::Update::UpdateCheckEventArgs> args,
               Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
            if (!args) return Platform::Async::CompletedTask();
            // Closes a popup left standing by an earlier check, which also lets that check's
            // publish finish.
            if (args->UpdateCheckResult == Game::Startup::UpdateCheckResult::UpToDate) {
                Complete(UI::UIDialogResult::Abort);
                return Platform::Async::CompletedTask();
            }
            // The update check waits for this, so the load does not go on meanwhile.
            return [](Platform::Async::Task<UI::UIDialogResult> shown) -> Platform::Async::Task<void> {
                // The task comes in as a parameter because a coroutine keeps its parameters in its
                // own frame. A capture would live in the lambda object, a temporary that is gone
                // by the time a suspended coroutine resumes.
                co_await shown;
            }(_dialogService->ShowDialogAsync(this));
        }));
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *_gameStates,
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs>,
               Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
            // Ends the showing whatever state the message carries; its arguments are not read.
            Complete(UI::UIDialogResult::Abort);
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

Platform::Async::Task<UI::UIDialogResult> ForceUpdatePopup::ShowAsync() {
    // A showing still pending ends with Abort first, so its awaiter is not left waiting on a
    // source that the next line replaces.
    Complete(UI::UIDialogResult::Abort);
    _tcs.emplace();
    Platform::Async::Task<UI::UIDialogResult> completion = _tcs->GetTask();
    if (_repaintCts) _repaintCts->Cancel();
    _repaintCts.emplace();
    SetState(ForceUpdatePopupState::BeforeUpdate);
    if (UI::UIPopup* window = popup.Get()) window->Toggle(true);
    return ShowCoreAsync(Platform::Engine::ObjectHandle<ForceUpdatePopup>(this), std::move(completion));
}

// Static, with a handle in place of this, because the popup may be destroyed while the coroutine
// is suspended.
Platform::Async::Task<UI::UIDialogResult> ForceUpdatePopup::ShowCoreAsync(
    Platform::Engine::ObjectHandle<ForceUpdatePopup> self, Platform::Async::Task<UI::UIDialogResult> completion) {
    const UI::UIDialogResult result = co_await completion;
    // The completion was forgotten by whoever completed it, so hiding here (which raises
    // onHide) cannot complete it a second time.
    ForceUpdatePopup* owner = self.Get();
    // A null owner means the popup is gone; the result is still returned. Results other than Close
    // and Abort leave the window as it is.
    if (owner && (result == UI::UIDialogResult::Close || result == UI::UIDialogResult::Abort)) {
        if (UI::UIPopup* window = owner->popup.Get()) window->Toggle(false);
    }
    co_return result;
}

bool ForceUpdatePopup::Complete(UI::UIDialogResult result) {
    if (!_tcs) return false;
    // The source is moved out and _tcs emptied before the result is set, because setting it may
    // resume the awaiter at once, and that code can call back into Complete.
    Platform::Async::TaskCompletionSource<UI::UIDialogResult> pending = std::move(*_tcs);
    _tcs.reset();
    return pending.TrySetResult(result);
}

void ForceUpdatePopup::SetState(ForceUpdatePopupState state) {
    _state = state;
    const bool before = state == ForceUpdatePopupState::BeforeUpdate;
    if (Platform::Ui::Label* title = titleText.Get()) {
        title->SetText(before ? _localization->ForceUpdateTitle.GetValue()
                              : _localization->ForceRestartTitle.GetValue());
    }
    if (Platform::Ui::Label* message = messageText.Get()) {
        message->SetText(before ? _localization->ForceUpdateMessage.GetValue()
                                : _localization->ForceRestartMessage.GetValue());
    }
    // The button is hidden again after the press, so one showing opens the store at most once
    // through it. The next ShowAsync goes back to BeforeUpdate.
    if (Platform::Ui::Button* button = updateButton.Get()) {
        button->GetGameObject().SetActive(before && StorePage(*_appUpdateConfig).has_value());
    }
}

void ForceUpdatePopup::OnUpdateButton() {
    const std::optional<std::string> url = StorePage(*_appUpdateConfig);
    if (!url) {
        Platform::Log::Debug::LogError("ForceUpdatePopup: this platform has no store page to update from", this);
        return;
    }
    if (_urlService) {
        _urlService->OpenURL(*url, false);
    } else {
        Platform::Log::Debug::LogError("ForceUpdatePopup: no URL opener to open the store page", this);
    }
    // _tcs is left alone, so the popup now shows the restart texts and goes on holding the dialog
    // queue.
    SetState(ForceUpdatePopupState::PostUpdate);
}

}  // namespace Game::Update
