/*
 * Keeps handlers in a shared Source and calls them in subscription order on Raise. Subscribe
 * returns a connection built from that Source and a fresh id, and Disconnect removes by that id.
 */
#include "Platform/Input/InputActionEvent.h"

#include <algorithm>

#include "Platform/Log/Debug.h"

namespace Platform::Input {

Engine::EventConnection InputActionEvent::Subscribe(Handler handler) {
    const std::uint64_t id = _source->nextId++;
    _source->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
    return Engine::EventConnection(_source, id);
}

void InputActionEvent::Source::Disconnect(std::uint64_t id) {
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
}

void InputActionEvent::Raise(const CallbackContext& context) const {
    if (_source->handlers.empty()) return;
    // Handlers may unsubscribe themselves or others while the event is raised.
    const std::shared_ptr<Source> source = _source;
    // The copy shares ownership of each handler, so one that disconnects itself lives until its
    // call ends, and one added meanwhile waits for the next raise.
    const auto snapshot = source->handlers;
    for (const auto& [id, handler] : snapshot) {
        // Checks the live list, so a handler removed by an earlier one is skipped.
        const auto still = std::find_if(source->handlers.begin(), source->handlers.end(),
                                        [id = id](const auto& entry) { return entry.first == id; });
        if (still == source->handlers.end()) continue;
        try {
            (*handler)(context);
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace Platform::Input
