#include "game/ui/api/Services/UILifetimeScope.h"

#include <utility>

namespace Runtime::UI {

void UILifetimeScope::OnEnable() {
    AutoDependencyInjector::OnEnable();
    if (_listener) return;
    _listener = Runtime::Input::BaseCursorReceiver::CursorReceiverCreated().AddListener(
        [this](Runtime::Input::BaseCursorReceiver& receiver) { OnCursorReceiverCreated(receiver); });
}

void UILifetimeScope::OnDisable() {
    AutoDependencyInjector::OnDisable();
    if (_listener) Runtime::Input::BaseCursorReceiver::CursorReceiverCreated().RemoveListener(*_listener);
    _listener.reset();
}

void UILifetimeScope::OnCursorReceiverCreated(Runtime::Input::BaseCursorReceiver& receiver) {
    if (!Container()) {
        _waitingReceivers.emplace_back(&receiver);
        return;
    }
    receiver.Construct(*Container());
}

void UILifetimeScope::OnDependenciesInjected() {
    // Receivers destroyed while they waited read none and are skipped.
    for (const auto& waiting : std::exchange(_waitingReceivers, {})) {
        if (Runtime::Input::BaseCursorReceiver* receiver = waiting.Get()) receiver->Construct(*Container());
    }
}

}  // namespace Runtime::UI
