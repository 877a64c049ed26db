/*
 * Shows message boxes and custom dialogs one at a time and answers each caller through the
 * completion source stored in its queue item. Both ShowDialogAsync overloads append an item and
 * start a turn; the turn takes the front item, awaits its dialog, completes the caller's task,
 * frees the slot and starts the next turn. Service, turns and pool callbacks work on one State
 * with no locking, so calls belong on one thread. currentDialogQueueItem is the gate: while it is
 * set, a newly started turn returns at once.
 */
#include "game/ui/api/Dialogs/DialogService.h"

#include <deque>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Log/Debug.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/ui/api/Config/UIComponentDirectory.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/ui/api/Services/IUIReferencer.h"

namespace Game::UI {

namespace {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

// A pooled message box: the pointer is its identity in the pool, the handle tells
// whether its object still exists (the scene may have gone before the service).
struct PooledDialog {
    UIDialog* dialog = nullptr;
    Platform::Engine::ObjectHandle<UIDialog> handle;
    bool operator==(const PooledDialog& other) const { return dialog == other.dialog; }
};

struct DialogQueueItem {
    std::optional<UIDialogOptions> Options;
    TaskCompletionSource<UIDialogResult> Tcs;
    IQueueableDialog* CustomDialog = nullptr;
    // Set when the custom dialog is an engine object, so a destroyed one is not called.
    Platform::Engine::ObjectHandle<Platform::Engine::Object> CustomDialogObject;
    // Tells an engine object that is gone from a dialog that never was one: both leave
    // CustomDialogObject empty, but only the first must be skipped.
    bool IsObject = false;
};

}  // namespace

struct DialogService::State {
    Platform::Di::IObjectResolver* resolver = nullptr;
    std::shared_ptr<const UIComponentDirectory> uiComponentDirectory;
    std::shared_ptr<IUIReferencer> uiReferencer;
    std::optional<Base::Pools::ExtendedObjectPool<PooledDialog>> dialogsPool;
    std::deque<DialogQueueItem> dialogResultQueue;
    std::optional<DialogQueueItem> currentDialogQueueItem;
    bool disposed = false;

    // Builds one box for the pool. When it runs inside a turn's dialogsPool->Get(), an exception
    // here fails that caller's task and the queue carries on with the next item.
    PooledDialog CreateDialog() {
        if (!uiComponentDirectory || !uiComponentDirectory->DialogTemplate) {
            throw std::runtime_error("DialogService: UIComponentDirectory.DialogTemplate is not set");
        }
        Platform::Ui::RectTransform* container = uiReferencer ? uiReferencer->DialogsContainer() : nullptr;
        if (!container) throw std::runtime_error("DialogService: the UI referencer has no dialogs container");
        Platform::Engine::GameObject& root = uiComponentDirectory->DialogTemplate(container->GetTransform());
        auto* dialog = root.GetComponent<UIDialog>();
        if (!dialog) {
            Platform::Engine::GameObject::Destroy(root);
            throw std::runtime_error("DialogService: the dialog template has no UIDialog at its root");
        }
        resolver->InjectGameObject(root);
        return {dialog, Platform::Engine::ObjectHandle<UIDialog>(dialog)};
    }
};

namespace {

void SetActive(const PooledDialog& item, bool active) {
    if (UIDialog* dialog = item.handle.Get()) dialog->GetGameObject().SetActive(active);
}

// One turn of the queue; started after each enqueue and after each finished item. The
// state is shared so that a turn still waiting when the service goes keeps it alive.
Task<void> TryProcessNextDialogAsync(std::shared_ptr<DialogService::State> state) {
    // With A shown, queueing B and C starts two turns that both end here; when A is answered, its
    // own turn starts B's. A disposed state also ends the chain, even for a turn that outlived the
    // service.
    if (state->disposed || state->currentDialogQueueItem || state->dialogResultQueue.empty()) co_return;
    state->currentDialogQueueItem.emplace(std::move(state->dialogResultQueue.front()));
    state->dialogResultQueue.pop_front();
    DialogQueueItem& item = *state->currentDialogQueueItem;

    // Declared outside the try so the box goes back to the pool even when ShowAsync throws; it
    // stays empty if Get itself throws.
    std::optional<PooledDialog> pooled;
    UIDialogResult result = UIDialogResult::Abort;
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        if (item.CustomDialog && item.IsObject && !item.CustomDialogObject.Get()) {
            Platform::Log::Debug::LogWarning("A custom dialog was destroyed before its turn in the queue.");
        } else if (item.CustomDialog) {
            Task<UIDialogResult> showing = item.CustomDialog->ShowAsync();
            result = co_await showing;
        } else if (item.Options) {
            pooled = state->dialogsPool->Get();
            Task<UIDialogResult> showing = pooled->dialog->ShowAsync(*item.Options);
            result = co_await showing;
        } else {
            Platform::Log::Debug::LogWarning("Trying to show a dialog with no options or custom dialog.");
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }

    // The item is still current while the caller is answered. A caller that resumes inside and
    // queues another dialog therefore only appends it, and items already waiting go first.
    TaskCompletionSource<UIDialogResult> tcs = item.Tcs;
    if (cancelled) {
        tcs.TrySetCanceled();
    } else if (failure) {
        tcs.TrySetException(failure);
    } else {
        tcs.TrySetResult(result);
    }

    state->currentDialogQueueItem.reset();
    TryProcessNextDialogAsync(state).Forget();
    // Given back only after the next turn has started, so a message box that follows directly
    // takes a different object from the pool. Deactivating the box also answers a showing left
    // pending by an exception.
    if (pooled && state->dialogsPool) state->dialogsPool->Release(*pooled);
}

}  // namespace

DialogService::DialogService(Platform::Di::IObjectResolver& resolver) : _state(std::make_shared<State>()) {
    _state->resolver = &resolver;
    _state->uiComponentDirectory = resolver.Resolve<UIComponentDirectory>();
    _state->uiReferencer = resolver.Resolve<IUIReferencer>();
    // A raw pointer because the pool lives inside the State: a shared_ptr captured here would make
    // the State own itself and never be freed.
    State* state = _state.get();
    _state->dialogsPool.emplace([state] { return state->CreateDialog(); },
                                [](const PooledDialog& item) { SetActive(item, true); },
                                [](const PooledDialog& item) { SetActive(item, false); },
                                [](const PooledDialog& item) {
                                    if (UIDialog* dialog = item.handle.Get()) {
                                        Platform::Engine::GameObject::Destroy(dialog->GetGameObject());
                                    }
                                },
                                Base::Pools::ObjectPoolSettings{});
}

DialogService::~DialogService() {
    // Turns still waiting end with their dialogs; nothing new starts.
    _state->disposed = true;
    _state->dialogResultQueue.clear();
}

Task<UIDialogResult> DialogService::ShowDialogAsync(UIDialogOptions options) {
    DialogQueueItem item;
    item.Options = std::move(options);
    // Taken before the item moves into the queue; the turn started below may finish and drop the
    // item before this method returns.
    Task<UIDialogResult> result = item.Tcs.GetTask();
    _state->dialogResultQueue.push_back(std::move(item));
    TryProcessNextDialogAsync(_state).Forget();
    return result;
}

Task<UIDialogResult> DialogService::ShowDialogAsync(IQueueableDialog* customDialog) {
    DialogQueueItem item;
    item.CustomDialog = customDialog;
    // Null passes through: the cast yields null, the item has neither Options nor CustomDialog,
    // and its turn logs a warning and answers Abort.
    if (auto* object = dynamic_cast<Platform::Engine::Object*>(customDialog)) {
        item.CustomDialogObject = object;
        item.IsObject = true;
    }
    Task<UIDialogResult> result = item.Tcs.GetTask();
    _state->dialogResultQueue.push_back(std::move(item));
    TryProcessNextDialogAsync(_state).Forget();
    return result;
}

bool DialogService::IsBusy() const { return _state->currentDialogQueueItem.has_value(); }
std::size_t DialogService::QueuedCount() const { return _state->dialogResultQueue.size(); }

}  // namespace Game::UI
