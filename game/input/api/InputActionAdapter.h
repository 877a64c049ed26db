#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "Platform/Engine/EventConnection.h"
#include "Platform/Input/InputAction.h"
#include "game/input/api/IInputAction.h"

namespace Game::Input {

// One action of the input-action layer as the game's services outside presentation see
// it: handlers attached to its performed phase, each detached by its id. It must not
// outlive the action; the input manager keeps both for its own life.
class InputActionAdapter final : public IInputAction {
public:
    explicit InputActionAdapter(Platform::Input::InputAction& action) : _action(action) {}

    PerformedHandlerId AddPerformedHandler(std::function<void()> handler) override;
    void RemovePerformedHandler(PerformedHandlerId id) override;

    Platform::Input::InputAction& Action() const { return _action; }

private:
    Platform::Input::InputAction& _action;
    std::map<std::uint64_t, Platform::Engine::EventConnection> _handlers;
    std::uint64_t _nextId = 1;
};

}  // namespace Game::Input
