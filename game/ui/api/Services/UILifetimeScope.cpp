/*
 * Injects cursor receivers as they announce themselves, or queues them until the container exists.
 * Disabling ends the listening but keeps the queue.
 */
#include "game/ui/api/Services/UILifetimeScope.h"

#include <utility>

namespace Game::UI {

void UILifetimeScope::OnEnable() {
    AutoDependencyInjector::OnEnable();
    // An id already held means the listener is attached; adding another would construct each
    // receiver twice.
    if (_listener) return;
    _listener = Game::Input::BaseCursorReceiver::CursorReceiverCreated().AddListener(
        [this](Game::Input::BaseCursorReceiver& receiver) { OnCursorReceiverCreated(receiver); });
}

void UILifetimeScope::OnDisable() {
    AutoDependencyInjector::OnDisable();
    if (_listener) Game::Input::BaseCursorReceiver::CursorReceiverCreated().RemoveListener(*_listener);
    _listener.reset();
}

void UILifetimeScope::OnCursorReceiverCreated(Game::Input::BaseCursorReceiver& receiver) {
    if (!Container()) {
        _waitingReceivers.emplace_back(&receiver);
        return;
    }
    receiver.Construct(*Container());
}

// Exchanging the queue for an empty one before the loop means a later injection does not construct
// the same receivers again.
void UILifetimeScope::OnDependenciesInjected() {
    // Receivers destroyed while they waited read none and are skipped.
    for (const auto& waiting : std::exchange(_waitingReceivers, {})) {
        if (Game::Input::BaseCursorReceiver* receiver = waiting.Get()) receiver->Construct(*Container());
    }
}

}  // namespace Game::UI
