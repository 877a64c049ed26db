#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/EventConnection.h"
#include "Platform/Input/CallbackContext.h"

namespace Platform::Input {

// The handlers of one phase of an action, called in subscription order. Each handler
// stays subscribed while its connection lives; connections may outlive the action.
class InputActionEvent {
public:
    using Handler = std::function<void(const CallbackContext&)>;

    [[nodiscard]] Engine::EventConnection Subscribe(Handler handler);
    int Count() const { return static_cast<int>(_source->handlers.size()); }

    // Calls each handler subscribed when the call began and still subscribed at its turn;
    // a handler that throws is logged and the others still run.
    void Raise(const CallbackContext& context) const;

private:
    struct Source final : Engine::Detail::IEventSource {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> handlers;
        std::uint64_t nextId = 1;
        void Disconnect(std::uint64_t id) override;
    };

    std::shared_ptr<Source> _source = std::make_shared<Source>();
};

}  // namespace Platform::Input
