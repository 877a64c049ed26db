#pragma once

#include <cstdint>
#include <functional>

namespace Game::Input {

// The handle of one handler attached to an action's "performed" notification.
enum class PerformedHandlerId : std::uint64_t {};

// One action of an input-action map, as the game's services see it: they attach a
// handler that runs each time the action is performed and detach it when they go.
class IInputAction {
public:
    virtual ~IInputAction() = default;

    // Runs on the main thread, in attachment order, each time the action is performed.
    virtual PerformedHandlerId AddPerformedHandler(std::function<void()> handler) = 0;
    // Detaching a handler that is not attached (twice, or an unknown id) does nothing.
    virtual void RemovePerformedHandler(PerformedHandlerId id) = 0;
};

}  // namespace Game::Input
