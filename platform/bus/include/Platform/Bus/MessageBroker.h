#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/MessageBrokerCore.h"

namespace Platform::Bus {

// The synchronous broker of one message type: a typed face on MessageBrokerCore, which
// does the work for every type (see there for the order and the error handling). Only
// the casts between T and void live here, so a new message type costs little to build.
template <typename T>
class MessageBroker final : public IPublisher<T>, public ISubscriber<T> {
public:
    using Handler = std::function<void(const T&)>;

    MessageBroker() = default;

    void Publish(const T& message) override { _core.Publish(&message); }

    // An empty handler reaches the core empty, which logs it.
    [[nodiscard]] Subscription Subscribe(Handler handler) override {
        MessageBrokerCore::Handler erased;
        if (handler) {
            erased.Target = {new Handler(std::move(handler)), &Delete};
            erased.Invoke = &Invoke;
        }
        return _core.Subscribe(std::move(erased));
    }

    std::size_t SubscriberCount() const { return _core.SubscriberCount(); }

private:
    static void Delete(void* target) { delete static_cast<Handler*>(target); }
    static void Invoke(const void* target, const void* message) {
        (*static_cast<const Handler*>(target))(*static_cast<const T*>(message));
    }

    MessageBrokerCore _core;
};

}  // namespace Platform::Bus
