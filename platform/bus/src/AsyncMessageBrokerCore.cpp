#include "Platform/Bus/AsyncMessageBrokerCore.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/WhenAll.h"
#include "Platform/Log/Debug.h"

namespace Platform::Bus {
namespace {

using List = SubscriberList<AsyncMessageBrokerCore::Handler>;
using EntryPtr = List::EntryPtr;
using MessagePtr = AsyncMessageBrokerCore::MessagePtr;

// A subscriber that throws before returning its task counts as a failed task.
Async::Task<void> Start(const EntryPtr& entry, const MessagePtr& message, const Async::CancellationToken& cancellation) {
    try {
        Async::Task<void> task = entry->Handler()(message, cancellation);
        if (!task.IsValid()) {
            return Async::FromException(
                std::make_exception_ptr(std::logic_error("AsyncMessageBroker: a subscriber returned no task")));
        }
        return task;
    } catch (...) {
        return Async::FromException(std::current_exception());
    }
}

Async::Task<void> PublishParallel(std::vector<EntryPtr> snapshot, MessagePtr message,
                                  Async::CancellationToken cancellation) {
    std::vector<Async::Task<void>> running;
    running.reserve(snapshot.size());
    for (const EntryPtr& entry : snapshot) {
        if (!entry->IsActive()) continue;
        running.push_back(Start(entry, message, cancellation));
    }
    Async::Task<void> all = Async::WhenAll(std::move(running));
    co_await all;
}

Async::Task<void> PublishSequential(std::vector<EntryPtr> snapshot, MessagePtr message,
                                    Async::CancellationToken cancellation) {
    for (const EntryPtr& entry : snapshot) {
        if (!entry->IsActive()) continue;
        Async::Task<void> task = Start(entry, message, cancellation);
        co_await task;
    }
}

}  // namespace

AsyncMessageBrokerCore::AsyncMessageBrokerCore(AsyncPublishStrategy defaultStrategy)
    : _defaultStrategy(defaultStrategy) {}

AsyncMessageBrokerCore::~AsyncMessageBrokerCore() = default;

Async::Task<void> AsyncMessageBrokerCore::PublishAsync(MessagePtr message, AsyncPublishStrategy strategy,
                                                       Async::CancellationToken cancellation) const {
    if (!message) {
        return Async::FromException(
            std::make_exception_ptr(std::invalid_argument("AsyncMessageBroker.PublishAsync: the message is null")));
    }
    if (strategy == AsyncPublishStrategy::Sequential) {
        return PublishSequential(_subscribers.Snapshot(), std::move(message), std::move(cancellation));
    }
    return PublishParallel(_subscribers.Snapshot(), std::move(message), std::move(cancellation));
}

void AsyncMessageBrokerCore::Publish(MessagePtr message, Async::CancellationToken cancellation) const {
    Async::Forget(PublishAsync(std::move(message), _defaultStrategy, std::move(cancellation)));
}

Subscription AsyncMessageBrokerCore::Subscribe(Handler handler) {
    if (!handler) {
        Log::Debug::LogError("AsyncMessageBroker.Subscribe: the handler is empty; nothing was subscribed");
        return Subscription();
    }
    return _subscribers.Add(std::move(handler));
}

std::size_t AsyncMessageBrokerCore::SubscriberCount() const { return _subscribers.Count(); }

}  // namespace Platform::Bus
