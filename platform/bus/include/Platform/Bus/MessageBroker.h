#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/SubscriberList.h"
#include "Platform/Log/Debug.h"

namespace Platform::Bus {

// The synchronous broker of one message type. Publish calls the subscribers of the
// moment it begins, in subscription order: one added meanwhile waits for the next
// publish, one disposed meanwhile is not called any more. A subscriber's exception is
// logged and the others are still called.
template <typename T>
class MessageBroker final : public IPublisher<T>, public ISubscriber<T> {
public:
    using Handler = std::function<void(const T&)>;

    MessageBroker() = default;

    void Publish(const T& message) override {
        for (const auto& entry : _subscribers.Snapshot()) {
            if (!entry->IsActive()) continue;
            try {
                entry->Handler()(message);
            } catch (...) {
                Log::Debug::LogException(std::current_exception());
            }
        }
    }

    // An empty handler is logged and gets an inactive subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler) override {
        if (!handler) {
            Log::Debug::LogError("MessageBroker.Subscribe: the handler is empty; nothing was subscribed");
            return Subscription();
        }
        return _subscribers.Add(std::move(handler));
    }

    std::size_t SubscriberCount() const { return _subscribers.Count(); }

private:
    SubscriberList<Handler> _subscribers;
};

}  // namespace Platform::Bus
