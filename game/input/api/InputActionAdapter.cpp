/*
 * Bridges plain handlers without arguments to an input action's performed event, holding one
 * connection per handler under its id.
 */
#include "game/input/api/InputActionAdapter.h"

#include <utility>

namespace Game::Input {

PerformedHandlerId InputActionAdapter::AddPerformedHandler(std::function<void()> handler) {
    // Ids count up from 1 and are not reused, so a stale id cannot detach a later handler.
    const std::uint64_t id = _nextId++;
    _handlers.emplace(
        id, _action.Performed().Subscribe([handler = std::move(handler)](const Platform::Input::CallbackContext&) {
            // Calling an empty std::function would throw, so an empty handler is accepted and
            // skipped.
            if (handler) handler();
        }));
    return static_cast<PerformedHandlerId>(id);
}

void InputActionAdapter::RemovePerformedHandler(PerformedHandlerId id) {
    _handlers.erase(static_cast<std::uint64_t>(id));
}

}  // namespace Game::Input
