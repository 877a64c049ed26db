#pragma once

#include <cstddef>
#include <memory>

#include "Platform/Bus/SubscriberList.h"
#include "Platform/Bus/Subscription.h"

namespace Platform::Bus {

// What every synchronous broker does, whatever its message type: the subscriber list,
// the snapshot a publish walks, and logging a subscriber's exception. The typed broker
// hands the message over as a pointer to T and each handler casts it back, so this is
// compiled once instead of once per message type.
class MessageBrokerCore {
public:
    // A subscriber's typed handler, owned through a pointer to void, with the function
    // that calls it on a message of its type. Two plain function pointers instead of a
    // wrapping std::function keep what each message type instantiates small.
    struct Handler {
        using Deleter = void (*)(void* target);
        using Invoker = void (*)(const void* target, const void* message);

        std::unique_ptr<void, Deleter> Target{nullptr, nullptr};
        Invoker Invoke = nullptr;

        explicit operator bool() const { return Target != nullptr && Invoke != nullptr; }
        void operator()(const void* message) const { Invoke(Target.get(), message); }
    };

    MessageBrokerCore();
    ~MessageBrokerCore();
    MessageBrokerCore(const MessageBrokerCore&) = delete;
    MessageBrokerCore& operator=(const MessageBrokerCore&) = delete;

    // Calls the subscribers of the moment it begins, in subscription order: one added
    // meanwhile waits for the next publish, one disposed meanwhile is not called any
    // more. A subscriber's exception is logged and the others are still called.
    void Publish(const void* message) const;

    // An empty handler is logged and gets an inactive subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler);

    std::size_t SubscriberCount() const;

private:
    SubscriberList<Handler> _subscribers;
};

}  // namespace Platform::Bus
