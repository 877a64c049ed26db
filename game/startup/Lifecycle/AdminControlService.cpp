/*
 * Connects one input action to the message bus. The constructor looks the action up and hooks a
 * handler that calls EnterAdminControl, which publishes an event without a payload; the destructor
 * takes the handler off again. If either lookup comes back empty, the service still serves direct
 * callers.
 */
#include "game/startup/Lifecycle/AdminControlService.h"

#include <string>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "game/input/api/IInputManager.h"

namespace Game::Startup {

AdminControlService::AdminControlService(Platform::Di::IObjectResolver& resolver)
    : _publisher(resolver.Resolve<Platform::Bus::IPublisher<TriggerAdminEventArgs>>()),
      _inputManager(resolver.TryResolve<Game::Input::IInputManager>()) {
    if (!_inputManager) {
        Platform::Log::Debug::Log(
            "AdminControlService: no input manager; the administrator panel opens from its own control only");
        return;
    }
    _toggleAction = _inputManager->FindAction(ActionMapName, ActionName);
    if (!_toggleAction) {
        Platform::Log::Debug::LogWarning(
            fmt::format("AdminControlService: the input action {}/{} is not there; the administrator panel has no key",
                        ActionMapName, ActionName));
        return;
    }
    _handlerId = _toggleAction->AddPerformedHandler([this] { EnterAdminControl(); });
}

AdminControlService::~AdminControlService() {
    // Null when either lookup failed, so no id is handed back that was never issued. The handler
    // captures this and must not outlive the service.
    if (_toggleAction) _toggleAction->RemovePerformedHandler(_handlerId);
}

void AdminControlService::EnterAdminControl() { _publisher->Publish(TriggerAdminEventArgs()); }

}  // namespace Game::Startup
