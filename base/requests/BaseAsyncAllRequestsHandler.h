#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Log/Debug.h"
#include "base/requests/AsyncResponseStream.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"

namespace Base::Requests {

// Asks every handler that has joined. Each call works on a snapshot of the handlers
// taken when it begins, so handlers joining or leaving meanwhile do not take part.
//   Sequential: one after the other, each answer awaited before the next call; the
//               first failure ends the call, the later handlers are not asked.
//   Parallel (any strategy but Sequential): all are called in order without waiting
//               in between, then awaited together; answers keep the snapshot's order.
//               When any failed, the call fails with the first failure in that order
//               once all have completed.
// The answers come in the order of the set: registration order, where a handler that
// joins after one left takes the place the last leaver freed. The token is only passed
// on. A handler that throws before returning its task counts as a failed task.
template <typename TRequest, typename TResponse>
class BaseAsyncAllRequestsHandler : public IRegisterableAsyncAllRequestsHandler<TRequest, TResponse> {
public:
    using Handler = typename IRegisterableAsyncAllRequestsHandler<TRequest, TResponse>::Handler;
    using HandlerPtr = std::shared_ptr<Handler>;

    explicit BaseAsyncAllRequestsHandler(const Platform::Bus::MessageBusOptions& options)
        : _defaultAsyncPublishStrategy(options.DefaultAsyncPublishStrategy) {}
    explicit BaseAsyncAllRequestsHandler(Platform::Di::IObjectResolver& resolver)
        : BaseAsyncAllRequestsHandler(*resolver.Resolve<Platform::Bus::MessageBusOptions>()) {}

    // A handler already in the set changes nothing. Errors are logged, never thrown.
    void RegisterHandler(HandlerPtr handler) override {
        try {
            if (!handler) throw std::invalid_argument("RegisterHandler: the handler is null");
            _handlers->Add(std::move(handler));
        } catch (...) {
            Platform::Log::Debug::LogException(std::current_exception());
        }
    }

    // A handler not in the set changes nothing. Errors are logged, never thrown.
    void UnregisterHandler(HandlerPtr handler) override {
        try {
            if (!handler) throw std::invalid_argument("UnregisterHandler: the handler is null");
            _handlers->Remove(handler.get());
        } catch (...) {
            Platform::Log::Debug::LogException(std::current_exception());
        }
    }

    Platform::Async::Task<std::vector<TResponse>> InvokeAllAsync(
        TRequest request, Platform::Async::CancellationToken cancellation) override {
        return InvokeAllAsync(std::move(request), _defaultAsyncPublishStrategy, std::move(cancellation));
    }

    Platform::Async::Task<std::vector<TResponse>> InvokeAllAsync(
        TRequest request, Platform::Bus::AsyncPublishStrategy strategy,
        Platform::Async::CancellationToken cancellation) override {
        if (strategy == Platform::Bus::AsyncPublishStrategy::Sequential) {
            return InvokeSequential(_handlers->Snapshot(), std::move(request), std::move(cancellation));
        }
        return InvokeParallel(_handlers->Snapshot(), std::move(request), std::move(cancellation));
    }

    // The snapshot is taken at the first pull, not here; each handler is asked when the
    // consumer pulls its answer.
    AsyncResponseStream<TResponse> InvokeAllLazyAsync(TRequest request,
                                                      Platform::Async::CancellationToken cancellation) override {
        using Call = typename AsyncResponseStream<TResponse>::Call;
        std::shared_ptr<HandlerSet> handlers = _handlers;
        return AsyncResponseStream<TResponse>([handlers, request, cancellation]() {
            std::vector<Call> calls;
            for (const HandlerPtr& handler : handlers->Snapshot()) {
                calls.push_back([handler, request, cancellation]() { return Start(handler, request, cancellation); });
            }
            return calls;
        });
    }

    Platform::Bus::AsyncPublishStrategy DefaultAsyncPublishStrategy() const { return _defaultAsyncPublishStrategy; }
    std::size_t HandlerCount() const { return _handlers->Snapshot().size(); }

private:
    // The handlers as a set by identity, in the enumeration order of a hash set: a new
    // handler takes the most recently freed place, else goes last.
    class HandlerSet {
    public:
        void Add(HandlerPtr handler) {
            for (const HandlerPtr& held : _slots) {
                if (held && held.get() == handler.get()) return;
            }
            if (!_freeSlots.empty()) {
                _slots[_freeSlots.back()] = std::move(handler);
                _freeSlots.pop_back();
                return;
            }
            _slots.push_back(std::move(handler));
        }

        void Remove(const Handler* handler) {
            for (std::size_t i = 0; i < _slots.size(); ++i) {
                if (_slots[i] && _slots[i].get() == handler) {
                    _slots[i].reset();
                    _freeSlots.push_back(i);
                    return;
                }
            }
        }

        std::vector<HandlerPtr> Snapshot() const {
            std::vector<HandlerPtr> snapshot;
            snapshot.reserve(_slots.size());
            for (const HandlerPtr& held : _slots) {
                if (held) snapshot.push_back(held);
            }
            return snapshot;
        }

    private:
        std::vector<HandlerPtr> _slots;       // a null slot is a freed place
        std::vector<std::size_t> _freeSlots;  // most recently freed last
    };

    static Platform::Async::Task<TResponse> Start(const HandlerPtr& handler, const TRequest& request,
                                                  const Platform::Async::CancellationToken& cancellation) {
        try {
            Platform::Async::Task<TResponse> answer = handler->InvokeAsync(request, cancellation);
            if (!answer.IsValid()) {
                return Platform::Async::FromException<TResponse>(
                    std::make_exception_ptr(std::logic_error("InvokeAllAsync: a handler returned no task")));
            }
            return answer;
        } catch (...) {
            return Platform::Async::FromException<TResponse>(std::current_exception());
        }
    }

    static Platform::Async::Task<std::vector<TResponse>> InvokeSequential(
        std::vector<HandlerPtr> handlers, TRequest request, Platform::Async::CancellationToken cancellation) {
        std::vector<TResponse> answers;
        answers.reserve(handlers.size());
        for (const HandlerPtr& handler : handlers) {
            Platform::Async::Task<TResponse> pending = Start(handler, request, cancellation);
            TResponse answer = co_await pending;
            answers.push_back(std::move(answer));
        }
        co_return answers;
    }

    static Platform::Async::Task<std::vector<TResponse>> InvokeParallel(
        std::vector<HandlerPtr> handlers, TRequest request, Platform::Async::CancellationToken cancellation) {
        std::vector<Platform::Async::Task<TResponse>> running;
        running.reserve(handlers.size());
        for (const HandlerPtr& handler : handlers) running.push_back(Start(handler, request, cancellation));
        Platform::Async::Task<std::vector<TResponse>> all = Platform::Async::WhenAll(std::move(running));
        std::vector<TResponse> answers = co_await all;
        co_return answers;
    }

    Platform::Bus::AsyncPublishStrategy _defaultAsyncPublishStrategy;
    std::shared_ptr<HandlerSet> _handlers = std::make_shared<HandlerSet>();
};

}  // namespace Base::Requests
