/*
 * Runs one waiting window around a single current operation held in _currentOperation. Show stores
 * an operation under a fresh id, opens the window and starts a watcher on the operation's task.
 * Dismiss with the matching id completes that task and hides the window, and both Abort and the
 * cancel button go through it with the current id.
 */
#include "game/loading/api/UILoadingPopup.h"

#include <exception>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "base/ids/Guid.h"

namespace Game::Loading {

void UILoadingPopup::OnConstruct() {
    // A repeated call must not add a second listener. The flag is set once a button has been
    // found, so a call that finds none leaves a later call free to bind.
    if (_cancelBound) return;
    if (Platform::Ui::Button* button = cancellationButton.Get()) {
        button->GetOnClick().AddListener([this] { Abort(); });
        _cancelBound = true;
    }
}

std::string UILoadingPopup::Show(const std::string& content, bool cancellable) {
    if (_currentOperation) Dismiss(_currentOperation->OperationId);
    LoadingPopupOperation operation{Base::Ids::Guid::NewGuid().ToString(), {}};
    // The id and the task are taken out here because the operation is moved into the field below.
    const std::string id = operation.OperationId;
    Platform::Async::Task<void> completion = operation.CompletionSource.GetTask();
    _currentOperation.emplace(std::move(operation));
    if (Platform::Ui::Label* label = contentLabel.Get()) label->SetText(content);
    if (UI::UIPopup* window = popup.Get()) window->Toggle(true);
    if (Platform::Ui::Image* sensor = cancelSensor.Get()) sensor->SetEnabled(cancellable);
    WatchOperationAsync(id, std::move(completion)).Forget();
    return id;
}

void UILoadingPopup::Dismiss(const std::string& operationId) {
    if (!_currentOperation || _currentOperation->OperationId != operationId) return;
    // When Show or Abort calls, operationId refers to the string inside _currentOperation, so it
    // must not be read from here on. The field is cleared before the task completes, so the
    // resumed watcher finds no match and leaves the hiding to this method.
    LoadingPopupOperation operation = std::move(*_currentOperation);
    _currentOperation.reset();
    operation.CompletionSource.TrySetResult();
    HidePopup();
}

void UILoadingPopup::Abort() {
    if (_currentOperation) Dismiss(_currentOperation->OperationId);
}

void UILoadingPopup::HidePopup() {
    if (UI::UIPopup* window = popup.Get()) window->Toggle(false);
}

// Inputs: the operation's id and its completion. Output: the popup hidden once that
// operation has ended while it is still the current one. Its failure is logged and
// dismisses whatever operation is current, so the popup never stays up for good.
Platform::Async::Task<void> UILoadingPopup::WatchOperationAsync(std::string operationId,
                                                                Platform::Async::Task<void> completion) {
    // The component may be gone when the await ends, so after it members are reached through this
    // handle. The parameters are copies kept in the coroutine frame and stay valid across the
    // wait.
    Platform::Engine::ObjectHandle<UILoadingPopup> self(this);
    if (!_currentOperation || _currentOperation->OperationId != operationId) co_return;
    try {
        co_await completion;
    } catch (...) {
        if (UILoadingPopup* alive = self.Get()) {
            Platform::Log::Debug::LogException(std::current_exception(), alive);
            alive->Abort();
        }
        co_return;
    }
    UILoadingPopup* alive = self.Get();
    if (alive && alive->_currentOperation && alive->_currentOperation->OperationId == operationId) alive->HidePopup();
}

}  // namespace Game::Loading
