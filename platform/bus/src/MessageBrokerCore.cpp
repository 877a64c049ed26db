/*
 * Delivers each message on the publisher's own thread, one handler after the other, with no lock
 * held during a call.
 */
#include "Platform/Bus/MessageBrokerCore.h"

#include <exception>
#include <utility>

#include "Platform/Log/Debug.h"

namespace Platform::Bus {

MessageBrokerCore::MessageBrokerCore() = default;
MessageBrokerCore::~MessageBrokerCore() = default;

void MessageBrokerCore::Publish(const void* message) const {
    // The snapshot's shared entries keep a handler alive while it runs, even if it disposes its
    // own subscription or subscribes others from inside the call.
    for (const auto& entry : _subscribers.Snapshot()) {
        if (!entry->IsActive()) continue;
        try {
            entry->Handler()(message);
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    }
}

Subscription MessageBrokerCore::Subscribe(Handler handler) {
    if (!handler) {
        Log::Debug::LogError("MessageBroker.Subscribe: the handler is empty; nothing was subscribed");
        return Subscription();
    }
    return _subscribers.Add(std::move(handler));
}

std::size_t MessageBrokerCore::SubscriberCount() const { return _subscribers.Count(); }

}  // namespace Platform::Bus
