/*
 * Keeps at most one pending showing for a custom dialog and answers it once, with the subclass's
 * result or with Abort when the component is disabled, destroyed or shown again.
 */
#include "game/ui/api/Dialogs/QueueableDialogComponent.h"

#include <utility>

namespace Game::UI {

QueueableDialogComponent::~QueueableDialogComponent() { CompleteShowing(UIDialogResult::Abort); }

Platform::Async::Task<UIDialogResult> QueueableDialogComponent::BeginShowing() {
    CompleteShowing(UIDialogResult::Abort);
    _pending.emplace();
    return _pending->GetTask();
}

bool QueueableDialogComponent::CompleteShowing(UIDialogResult result) {
    if (!_pending) return false;
    // Forgotten first: the caller may resume inside and show this dialog again.
    Platform::Async::TaskCompletionSource<UIDialogResult> pending = std::move(*_pending);
    _pending.reset();
    return pending.TrySetResult(result);
}

void QueueableDialogComponent::OnDisable() {
    CompositeSubscriberComponent::OnDisable();
    CompleteShowing(UIDialogResult::Abort);
}

void QueueableDialogComponent::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    // Finds nothing to answer when OnDisable ran first, since CompleteShowing empties _pending
    // before it completes.
    CompleteShowing(UIDialogResult::Abort);
}

}  // namespace Game::UI
